#pragma once

#include "framework/ui/scaling_tab_bar.h"

namespace game {

class BagVisualElement;

// The tabs of the character screen, and the hero's stat totals. It only shows which tab is selected; the
// screen switches the contents.
class BagVisualController : public ScalingTabBar {
public:
    NESTED_ENUM(BagType, equip, heroes, bags, blacksmith);

    void Describe(Fields& fields) override;
    void OnEnable() override;

    void UpdateTabVisual(BagType bagType);
    // Attack, defence and hit points with the skill tree and the worn gear.
    void UpdateTongChiSo();

private:
    // In the order of `BagType`.
    List<Ref<BagVisualElement>> tabs_;
    List<Ref<Label>> chiSoHero_;

    bool firstTimeSound_ = false;
};

// A tab of the character screen.
class BagVisualElement : public TabOf<BagVisualController> {};

// Writes attack, defence and hit points into three labels.
void ShowStats(const List<Ref<Label>>& labels, const std::array<std::string, 3>& stats);

}  // namespace game
