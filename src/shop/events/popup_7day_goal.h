#pragma once

#include "framework/ui/popup_base.h"
#include "profile/events/week_event.h"
#include "shop/quests/task_widgets.h"

// The seven-day goals: a page of tasks for each day, and a bar of points that opens boxes. The rules are in
// `WeekEvent`.
namespace game {

class DirectionUi;
class SevendayGoalController;

// One task on one day's page.
class Sevenday_GoalElement : public TaskRow {
public:
    void Describe(Fields& fields) override;

    // Once: its texts and its shortcut.
    void InitData(int day, WeekEvent::TypeWeekEvent id);
    void UpdateState();
    void GetReward();

    // The go buttons, through the popup's shortcuts.
    void OpenEvolve();
    void OpenRuong();
    void OpenCharacter();
    void OpenGold();
    void OpenRuby();
    void OpenClose();

private:
    void InitAction();
    DirectionUi& Shortcuts() const;

    // The points once more, on the claim button.
    Ref<Label> pointTxt2_;

    int day_ = 0;
    WeekEvent::TypeWeekEvent id_{};
};

// One day's page; it makes its rows when it is first shown.
class Sevenday_DayGoal : public Component {
public:
    int day = 0;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

private:
    Ref<Sevenday_GoalElement> row_;
    Ref<Node> content_;

    List<Ref<Sevenday_GoalElement>> quests_;
};

// One day's tab.
class Sevenday_DaySelectElement : public Component {
public:
    void Describe(Fields& fields) override;

    // Once: a day that has not come stays locked for the rest of the scene.
    void InitData(SevendayGoalController& controller, int id);
    void OnSelectDay();
    void OnOtherDay();
    void OnCheckNoti();

private:
    Ref<Image> bg_;
    // Selected, unselected, locked.
    Sprite dayHigh_;
    Sprite dayNor_;
    Sprite dayLock_;
    Ref<Label> dayTxt_;
    Ref<Node> lock_;
    Ref<Node> noti_;

    Ref<SevendayGoalController> controller_;
    int id_ = 0;
    bool unlocked_ = true;
};

// A box that holds a piece of gear, and is drawn as that.
class Sevenday_Chest2 : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData();
    void GetReward();

private:
    // Which of the event's boxes.
    int id_ = 0;
    Ref<SlotRewardElement> slot_;
    Ref<Label> pReq_;
    Ref<Node> vfxOpen_;
    Ref<Node> claimed_;
};

// The popup's body: the day tabs and their pages, and the points with their boxes. It opens on the current
// day, and shows one page at a time.
class SevendayGoalController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void SelectTab(int id);

private:
    void UpdatePoint();
    // With the points flying in.
    void UpdatePoint2();
    void InitChest();

    // The pages, and their tabs.
    List<Ref<Sevenday_DayGoal>> tabs_;
    List<Ref<Sevenday_DaySelectElement>> svdays_;
    // The boxes without gear, in the order of their points.
    List<Ref<RewardChest>> chest_;
    Ref<Sevenday_Chest2> c600_;
    Ref<Sevenday_Chest2> c1000_;
    Ref<Label> tongPoint_;
    Ref<Image> fillImg_;
    Ref<Node> pointTarget_;
};

class Popup7daygoal : public PopupBase {
public:
    void OnCloseClick() override;
};

}  // namespace game
