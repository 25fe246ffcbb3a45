#pragma once

#include "framework/game.h"

namespace game {

// A row of tabs of which the selected one grows. A tab's node is its background, its first child the icon
// and its second a trim for when it is selected.
class ScalingTabBar : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Animate(Node& tab, bool selected) const;

private:
    // How much the selected tab grows, and how far its icon rises.
    float tabScaleMultipe_ = 1;
    float tabIconAddPos_ = 0;
    Sprite tabNormalSpr_;
    Sprite tabHighlightSpr_;
};

}  // namespace game
