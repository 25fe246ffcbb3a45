#pragma once

#include "framework/ui/popup_base.h"
#include "framework/ui/scaling_tab_bar.h"

namespace game {

class DailyTabElement;

// The daily quests, the weekly quests and the achievements, each on a tab with a badge.
class PopupDailyquest : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnCloseClick() override;

    // Each redraws the badge of one tab.
    void OnCheckDailyQuest();
    void OnCheckWeeklyQuest();
    void OnCheckAchievement();

private:
    // In the order of the tabs.
    List<Ref<Node>> noti_;
};

// Shows the page of the selected tab; every showing begins with the daily quests.
class DailyTabController : public ScalingTabBar {
public:
    NESTED_ENUM(BagType, daily, weekly, achivement);

    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Raises the tab and opens its page.
    void UpdateTabVisual(BagType bagType);
    void OpenScreenType(BagType bagType);
    void OpenDaily() { ShowPage(BagType::daily); }
    void OpenWeekly() { ShowPage(BagType::weekly); }
    void OpenAchi() { ShowPage(BagType::achivement); }

private:
    void ShowPage(BagType bagType);

    // Both in the order of `BagType`.
    List<Ref<DailyTabElement>> tabs_;
    List<Ref<Node>> tabVisual_;
};

// A tab of the quests popup.
class DailyTabElement : public TabOf<DailyTabController> {};

}  // namespace game
