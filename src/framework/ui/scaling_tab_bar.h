#pragma once

#include "engine/ui/label.h"
#include "framework/game.h"

namespace game {

// A row of tabs of which the selected one grows. A tab's node is its background, its first child the icon
// and its second a trim for when it is selected.
class ScalingTabBar : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // Grows the tab at `selected` and lights its label; the others shrink back and darken. Each tab has a
    // `label`, and its node is laid out as above.
    template <class Tab>
    void Select(const List<Ref<Tab>>& tabs, int selected) const {
        for (int i = 0; i < tabs.Count(); ++i) {
            Animate(*tabs[i]->node, i == selected);
            tabs[i]->label->color = i == selected ? colors::kWhite : colors::kBlack;
        }
    }

private:
    void Animate(Node& tab, bool selected) const;

    // How much the selected tab grows, and how far its icon rises.
    float tabScaleMultipe_ = 1;
    float tabIconAddPos_ = 0;
    Sprite tabNormalSpr_;
    Sprite tabHighlightSpr_;
};

}  // namespace game
