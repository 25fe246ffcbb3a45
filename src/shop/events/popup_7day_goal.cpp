/*
 * Runs the seven-day goal popup: a tab and a page of task rows for each day, plus chests that open
 * by points. The state is kept in the profile's WeekEvent, reached through Goals, and the widgets
 * redraw from it. Claiming a row adds points and sends two signals: OnGetPoint makes the
 * controller redraw the total and the chests, and On7goal makes the day tabs check their marks.
 * Start must number the pages before it selects a day, because a page builds its rows from that
 * number.
 */
#include "shop/events/popup_7day_goal.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/text_utils.h"
#include "framework/ui/vfx_manager.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/gear/rarity_names.h"
#include "profile/user.h"
#include "shop/quests/direction_ui.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

namespace {

using Task = WeekEvent::TypeWeekEvent;
using Shortcut = void (Sevenday_GoalElement::*)();

// In the order of `TypeWeekEvent`.
constexpr std::array<Shortcut, WeekEvent::kTasks> kShortcuts{
    nullptr,                               // Login
    nullptr,                               // LevelUrs
    &Sevenday_GoalElement::OpenEvolve,     // PointTT
    &Sevenday_GoalElement::OpenRuong,      // OwnEq
    &Sevenday_GoalElement::OpenCharacter,  // UpGear
    &Sevenday_GoalElement::OpenClose,      // Enemy
    &Sevenday_GoalElement::OpenGold,       // Gold
    &Sevenday_GoalElement::OpenRuby,       // Ruby
    &Sevenday_GoalElement::OpenRuong,      // Chest
    &Sevenday_GoalElement::OpenClose,      // Map
    &Sevenday_GoalElement::OpenCharacter,  // WearEq
    &Sevenday_GoalElement::OpenGold,       // Gold2
    &Sevenday_GoalElement::OpenRuby,       // Ruby2
};

// Positions in the chest row mapped to box numbers: the sixth chest shows box 6, and box 5 is
// passed over. c600_ and c1000_ carry their own box number in id_.
constexpr std::array kBoxOfChest{0, 1, 2, 3, 4, 6};
constexpr int kFlyingPoints = 20;

WeekEvent& Goals() {
    return *User::Instance()->mWeekEvent;
}

// "Rare", "Epic+2".
std::string RarityLabel(int star) {
    // upper_bound finds the first band that starts above `star`, and the one before it holds the
    // star. If bands started at 1, 3 and 5, star 4 would give band 1 and a remainder of 1, shown
    // as +1. A star below the first start would give band -1, so it must not occur.
    const auto band = std::ranges::upper_bound(kFirstStarOfBand, star) - kFirstStarOfBand.begin() - 1;
    const std::string name = TextUtils::getText(kRarityNames[band]);
    const int extra = star - kFirstStarOfBand[band];
    return extra == 0 ? name : fmt::format("{}+{}", name, extra);
}

std::string GoalText(Task task, int day) {
    const int threshold = WeekEvent::GetMaxValue(task, day);
    std::string value = task == Task::OwnEq ? RarityLabel(threshold) : std::to_string(threshold);
    // 102 is map 1-2.
    if (task == Task::Map) std::ranges::replace(value, '0', '-');
    return Replace(TextUtils::getText(WeekEvent::GetText(task)), "%", value);
}

ClaimStatus ChestStatus(RewardStatus box) {
    if (box == RewardStatus::Locked) return ClaimStatus::Locked;
    return box == RewardStatus::Claimable ? ClaimStatus::Claimable : ClaimStatus::Claimed;
}

}  // namespace

REGISTER_COMPONENT(Sevenday_GoalElement);

void Sevenday_GoalElement::Describe(Fields& fields) {
    TaskRow::Describe(fields);
    REQUIRED(pointTxt2_);
    HANDLER(GetReward);
}

void Sevenday_GoalElement::InitData(int day, Task id) {
    day_ = day;
    id_ = id;
    pointTxt->text = pointTxt2_->text = fmt::format("x{}", WeekEvent::GetPointRei(id, day));
    conditionTxt->text = GoalText(id, day);
    InitAction();
}

void Sevenday_GoalElement::InitAction() {
    // The task's enum number is the index, so the table must keep the order of the enum. A task
    // without a shortcut keeps its button, but it cannot be pressed.
    const Shortcut shortcut = kShortcuts[ToInt(id_)];
    btCondition->interactable = shortcut != nullptr;
    if (!shortcut) return;
    btCondition->onClick.Add(this, [this, shortcut] { std::invoke(shortcut, *this); });
}

DirectionUi& Sevenday_GoalElement::Shortcuts() const {
    // The row has to sit below a DirectionUi in the scene, as the result of the lookup is used
    // directly.
    return *node->GetInParent<DirectionUi>();
}

void Sevenday_GoalElement::OpenEvolve() {
    Shortcuts().OpenEvolve();
}

void Sevenday_GoalElement::OpenRuong() {
    Shortcuts().OpenShopRuong();
}

void Sevenday_GoalElement::OpenCharacter() {
    Shortcuts().OpenCharacter();
}

void Sevenday_GoalElement::OpenGold() {
    Shortcuts().OpenShop();
}

void Sevenday_GoalElement::OpenRuby() {
    Shortcuts().OpenShopRuby();
}

void Sevenday_GoalElement::OpenClose() {
    Shortcuts().CloseThisPopup();
}

void Sevenday_GoalElement::UpdateState() {
    ShowState(Goals().GetStatusEvent(id_, day_));
}

void Sevenday_GoalElement::GetReward() {
    // Stops a tap on an unfinished or already claimed task before points are added.
    if (Goals().GetStatusEvent(id_, day_) != RewardStatus::Claimable) return;
    Goals().GetPoint(day_, id_);
    UpdateState();
    // Sent after GetPoint, so the listeners read the new total.
    EventDispatcher::Instance()->Dispatch(EventKey::OnGetPoint);
    GM_GlobalEvent::On7goal();
}

REGISTER_COMPONENT(Sevenday_DayGoal);

void Sevenday_DayGoal::Describe(Fields& fields) {
    REQUIRED(row_, content_);
}

void Sevenday_DayGoal::Awake() {
    // Needs `day` to be set already. The rows are made here, and OnEnable fills in their statuses
    // at each showing.
    for (const Task task : WeekEvent::TasksOfDay(day)) {
        quests_.push_back(Instantiate(*row_, &*content_));
        quests_.back()->node->name = EnumName(task);
        quests_.back()->InitData(day, task);
    }
}

void Sevenday_DayGoal::OnEnable() {
    for (const auto& row : quests_) {
        row->UpdateState();
    }
}

REGISTER_COMPONENT(Sevenday_DaySelectElement);

void Sevenday_DaySelectElement::Describe(Fields& fields) {
    REQUIRED(bg_, dayHigh_, dayNor_, dayLock_, dayTxt_, lock_, noti_);
    HANDLER(OnSelectDay);
}

void Sevenday_DaySelectElement::InitData(SevendayGoalController& controller, int id) {
    controller_ = &controller;
    id_ = id;
    // Settled when the tab is set up. With mCurrDay at 2, days 0 to 2 are open; day 0 stays open
    // even if mCurrDay is negative.
    unlocked_ = id == 0 || Goals().mCurrDay >= id;
    dayTxt_->text = fmt::format("{} {}", TextUtils::getText(TextUtils::MAIN_DAY), id + 1);
    dayTxt_->SetActive(unlocked_);
    lock_->SetActive(!unlocked_);
    GM_GlobalEvent::On7goal.Add(this, [this] { OnCheckNoti(); });
    OnCheckNoti();
}

void Sevenday_DaySelectElement::OnSelectDay() {
    if (!unlocked_) return;
    // SelectTab gives the tabs their unselected background, this one included, so the highlight
    // has to be set afterwards.
    controller_->SelectTab(id_);
    bg_->sprite = dayHigh_;
}

void Sevenday_DaySelectElement::OnOtherDay() {
    bg_->sprite = unlocked_ ? dayNor_ : dayLock_;
}

void Sevenday_DaySelectElement::OnCheckNoti() {
    noti_->SetActive(unlocked_ && Goals().IsNotiWithDay(id_));
}

REGISTER_COMPONENT(Sevenday_Chest2);

void Sevenday_Chest2::Describe(Fields& fields) {
    REQUIRED(id_, slot_, pReq_, vfxOpen_, claimed_);
    HANDLER(GetReward);
}

void Sevenday_Chest2::InitData() {
    const WeekEvent::Box& box = WeekEvent::GetBox(id_);
    // Shows the first prize alone, so the box needs at least one.
    slot_->ShowPrize(*box.prizes.begin());
    pReq_->text = std::to_string(box.points);
    vfxOpen_->SetActive(Goals().mSttRws[id_] == RewardStatus::Claimable);
    claimed_->SetActive(Goals().mSttRws[id_] == RewardStatus::Claimed);
}

void Sevenday_Chest2::GetReward() {
    Goals().GetReward(id_);
    // Redraws this chest alone; the chests of the row dispatch OnGetPoint instead, which redraws
    // the total and the other chests too.
    InitData();
}

REGISTER_COMPONENT(SevendayGoalController);

void SevendayGoalController::Describe(Fields& fields) {
    REQUIRED(tabs_, svdays_, chest_, c600_, c1000_, tongPoint_, fillImg_, pointTarget_);
}

void SevendayGoalController::OnEnable() {
    // Comes first, so that the points and box states drawn next are the recounted ones.
    Goals().InitData();
    UpdatePoint();
    EventDispatcher::Instance()->AddListener(EventKey::OnGetPoint, this,
                                             &SevendayGoalController::UpdatePoint2);
    // The recount may have finished a task since the last showing.
    for (const auto& tab : svdays_) {
        tab->OnCheckNoti();
    }
}

void SevendayGoalController::Start() {
    for (int day = 0; day < WeekEvent::kDays; ++day) {
        tabs_[day]->day = day;
        svdays_[day]->InitData(*this, day);
    }
    // A server clock that was set back gives a day before the first.
    svdays_[std::clamp(Goals().mCurrDay, 0, WeekEvent::kDays - 1)]->OnSelectDay();
}

void SevendayGoalController::SelectTab(int id) {
    for (const auto& page : tabs_) {
        page->SetActive(false);
    }
    tabs_[id]->SetActive(true);
    for (const auto& tab : svdays_) {
        tab->OnOtherDay();
    }
}

void SevendayGoalController::UpdatePoint() {
    const int points = Goals().mPoint;
    const int full = WeekEvent::GetBox(WeekEvent::kBoxes - 1).points;
    tongPoint_->text = std::to_string(points);
    // The points of the last box mean a full bar: if it asked for 1000, 250 points would fill a
    // quarter. The cast avoids whole-number division, and the cap holds the bar at full beyond
    // that.
    fillImg_->fillAmount = std::min(static_cast<float>(points) / full, 1.0f);
    InitChest();
}

void SevendayGoalController::UpdatePoint2() {
    UpdatePoint();
    MainMenuController::Instance()->pop->manager->AddPoint(kFlyingPoints, *pointTarget_);
}

void SevendayGoalController::InitChest() {
    for (int chest = 0; chest < std::ssize(kBoxOfChest); ++chest) {
        const int id = kBoxOfChest[chest];
        const WeekEvent::Box& box = WeekEvent::GetBox(id);
        // The callback keeps its own copy of `id`, as it runs after the loop has moved on. Its
        // OnGetPoint leads back through UpdatePoint2 to this method, which redraws the chests.
        chest_[chest]->InitData(ChestStatus(Goals().mSttRws[id]), box.prizes, std::to_string(box.points),
                                [id] {
                                    Goals().GetReward(id);
                                    EventDispatcher::Instance()->Dispatch(EventKey::OnGetPoint);
                                });
    }
    c600_->InitData();
    c1000_->InitData();
}

REGISTER_COMPONENT(Popup7daygoal);

void Popup7daygoal::OnCloseClick() {
    Bounce([this] {
        // Makes the day tabs check their marks once more before the popup closes.
        GM_GlobalEvent::On7goal();
        Close();
    });
}

}  // namespace game
