#pragma once

#include "engine/anim/tween.h"
#include "framework/game.h"

namespace game {

// Shows a reward arriving at home: icons burst out of a holder and fly to their counter.
class IV_VfxManager : public Component {
public:
    // Templates of the icons; the first is the ruby.
    Ref<Node> animatedCoinPrefab;
    Ref<Node> goldPref;
    Ref<Node> staminaPref;
    Ref<Node> pointPref;
    // The counters; the first is the rubies'.
    Ref<Node> target;
    Ref<Node> targetGold;
    Ref<Node> targetStam;
    // Holds every icon, and they start at its origin.
    Ref<Node> pHold;
    // Icons of one kind that can be in the air at once.
    int maxCoins = 30;
    // Bounds of a flight, in seconds.
    float minAnimDuration = 0.5f;
    float maxAnimDuration = 1;
    Ease easeType = Ease::InOutQuad;
    // Pixels that an icon may burst out along each axis.
    float spread = 200;
    // Fires once for each reward, about when its icons arrive.
    Callbacks<> onCountUp;

    void Describe(Fields& fields) override;
    void Awake() override;

    // Each flies `amount` icons, or as many as are idle.
    void AddCoins(int amount);
    void AddGold(int amount);
    void AddStam(int amount);
    void AddPoint(int amount, Node& targetPoint);
    // Flies a copy of a new feature's icon to its button.
    void FeatureMoving(const Node& needClone, const Node& button);

private:
    using IdleIcons = std::deque<Ref<Node>>;

    IdleIcons PrepareRes(const Node& icon) const;
    void AnimateRes(int amount, IdleIcons& idle, Node& counter);
    void Fly(Node& icon, IdleIcons& idle, const Ref<Node>& counter);
    Routine StartCallLerp(float delay);

    IdleIcons rubies_;
    IdleIcons gold_;
    IdleIcons stamina_;
    IdleIcons points_;
};

}  // namespace game
