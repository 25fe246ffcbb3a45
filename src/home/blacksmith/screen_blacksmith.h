#pragma once

#include "framework/ui/panel.h"
#include "framework/ui/scaling_tab_bar.h"

namespace game {

class BlacksmithGearController;
class BlacksmithTabElement;
class BreakdownController;

// Where gear is merged and broken down. Show it with `DissmissCurrent`; it always opens on the merge tab.
class ScreenBlacksmith : public Panel {
public:
    // Back to the character screen.
    void OnCloseClick() override;
};

// Switches between the blacksmith's two tabs.
class BlacksmithTabController : public ScalingTabBar {
public:
    NESTED_ENUM(BagType, fuse, breakdown);

    void Describe(Fields& fields) override;
    void OnEnable() override;

    void UpdateTabVisual(BagType type);

private:
    void OpenScreenType(BagType type);
    void OpenFuse();
    void OpenBreakdown();

    // In the order of `BagType`: the merge tab comes first.
    List<Ref<BlacksmithTabElement>> tabs_;
    // The node of each holds all that its tab shows.
    Ref<BlacksmithGearController> cc_;
    Ref<BreakdownController> bc_;
};

// One of the two tab buttons.
class BlacksmithTabElement : public TabOf<BlacksmithTabController> {};

}  // namespace game
