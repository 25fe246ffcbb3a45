#pragma once

#include "battle/core/base_eff.h"

namespace game {

enum class TypeText { Crit, None };

// A floating text: a damage number, a gain, a level-up. It lives on the screen's text layer and keeps to a
// point of the battlefield, or to the hero.
class EffText : public BaseEff {
public:
    // Also puts the text on the wait list. A critical one is red and larger, whatever `color` and the zoom.
    void SetText(std::string text, Vec2 position, Color color, TypeText typeText = TypeText::None,
                 bool tilt = false, bool followPlayer = false, float speed = 1);

    void Describe(Fields& fields) override;
    void DoUpdate() override;

private:
    Ref<Label> txt_;
    Ref<Node> Crit_;
    Ref<Animator> trackAnim_;

    Vec2 position_{0, 0};
    bool followPlayer_ = false;
    float age_ = 0;
};

}  // namespace game
