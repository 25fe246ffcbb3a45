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

// One tab of a `ScalingTabBar`, laid out as the bar expects. Its `bagtype` names one of the bar's `BagType`s,
// which a tap hands to the bar's `UpdateTabVisual`.
class ScalingTab : public Component {
public:
    // An enumerator of the bar's `BagType`, read by its name.
    struct Kind {
        const EnumTable* names = nullptr;
        int value = 0;
    };

    Ref<Label> label;

    void Describe(Fields& fields) override;

protected:
    explicit ScalingTab(const EnumTable& kinds) : bagtype_{&kinds} {}

    int KindValue() const { return bagtype_.value; }

private:
    void TabSelected() { Tapped(); }
    virtual void Tapped() = 0;

    Kind bagtype_;
};

// The tab of a `Bar` that has a nested `BagType` and an `UpdateTabVisual(BagType)`.
template <class Bar>
class TabOf : public ScalingTab {
public:
    using BagType = typename Bar::BagType;

    TabOf() : ScalingTab(EnumTable::Of<BagType>()) {}

private:
    void Tapped() override { node->GetInParent<Bar>()->UpdateTabVisual(static_cast<BagType>(KindValue())); }
};

}  // namespace game
