/*
 * Turns progress in the weekly tasks into levels, points and boxes. Values arrive through AddValue
 * and SetValue, or from the player's gear in InitData, and LevelReached measures them against the
 * threshold table to get a task's level. A goal is claimable once its day lies below that level;
 * GetPoint turns it into points, points unlock boxes, and GetReward pays a box out. The arrays for
 * tasks share one index, the enum value, so the table and the enum must keep the same order.
 * InitData caps the gear tasks by the day that UpdateDayRetend sets, so a day not yet synced holds
 * them back.
 */
#include "profile/events/week_event.h"

#include "profile/gear/equipment.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace prize;
using Type = WeekEvent::TypeWeekEvent;

struct Task {
    TextKey text;
    // The first day with a goal, and so the level that the task starts at.
    int firstDay;
    // Both arrays are indexed by day. Days before `firstDay` hold 0 in both and are no goals.
    std::array<int, WeekEvent::kDays> thresholds;
    std::array<int, WeekEvent::kDays> points;
};

// In the order of `TypeWeekEvent`.
// clang-format off
constexpr Task kTaskTable[WeekEvent::kTasks]{
    {TextUtils::G7_1,  0, {1, 2, 3, 4, 5, 6, 7},                                {10, 10, 10, 10, 10, 10, 10}},
    {TextUtils::G7_2,  0, {1, 2, 3, 5, 7, 9, 10},                               {10, 10, 10, 10, 10, 10, 10}},
    {TextUtils::G7_3,  0, {5, 10, 20, 30, 40, 50, 55},                          {10, 10, 10, 10, 10, 10, 10}},
    {TextUtils::G7_4,  0, {0, 1, 2, 4, 5, 6, 7},                                {10, 10, 10, 10, 20, 50, 50}},
    {TextUtils::G7_5,  0, {3, 5, 8, 10, 15, 20, 25},                            {10, 10, 10, 10, 10, 10, 10}},
    {TextUtils::G7_6,  0, {1000, 10000, 30000, 50000, 100000, 200000, 300000},  {10, 10, 10, 10, 10, 10, 10}},
    {TextUtils::G7_7,  0, {50000, 100000, 200000, 300000, 400000, 500000, 1200000},
                                                                                {10, 10, 10, 10, 10, 30, 30}},
    {TextUtils::G7_8,  0, {200, 500, 1000, 2000, 3000, 4000, 15000},            {10, 10, 10, 10, 10, 50, 50}},
    {TextUtils::G7_9,  0, {1, 2, 5, 7, 10, 12, 15},                             {10, 10, 10, 20, 20, 10, 50}},
    {TextUtils::G7_10, 1, {0, 102, 103, 201, 202, 203, 204},                    { 0, 10, 10, 10, 10, 20, 20}},
    {TextUtils::G7_11, 1, {0, 3, 5, 8, 10, 18, 20},                             { 0, 10, 10, 10, 10, 20, 20}},
    {TextUtils::G7_12, 5, {0, 0, 0, 0, 0, 800000, 1500000},                     { 0,  0,  0,  0,  0, 30, 50}},
    {TextUtils::G7_13, 5, {0, 0, 0, 0, 0, 8000, 20000},                         { 0,  0,  0,  0,  0, 50, 50}},
};
// clang-format on

constexpr std::array<WeekEvent::Box, WeekEvent::kBoxes> kBoxTable{{
    {100, {Rubies(100)}},
    {200, {DesignPieces(10), Rubies(150)}},
    {300, {GoldKeys(1), Rubies(200)}},
    {400, {DesignPieces(20), Rubies(300)}},
    {500, {GoldKeys(2), Rubies(350)}},
    {600, {GearItem(TypeGearAccessory::BerserkerArmor, TypeRarity::Epic)}},
    {800, {DesignPieces(5), Rubies(500)}},
    {1000, {GearItem(TypeGearAccessory::MjolnirHammer, TypeRarity::Epic)}},
}};

// The level that `value` gives a task that stands at `level`.
int LevelReached(Type task, int value, int level = 0) {
    // One value can pass several goals at once: with thresholds 1, 2, 3, 5 a value of 4 climbs
    // from level 0 to 3. The bound comes first because GetMaxValue throws for day 7.
    while (level < WeekEvent::kDays && value >= WeekEvent::GetMaxValue(task, level)) {
        ++level;
    }
    return level;
}

}  // namespace

WeekEvent::WeekEvent() {
    // This already meets the first threshold of 1, but the level stays 0 until InitData or a new
    // value judges it.
    mNumbers[ToInt(Type::LevelUrs)] = 1;
    std::ranges::transform(kTaskTable, mCurrLvs.begin(), &Task::firstDay);
    mSttRei.fill(std::string(kDays, '0'));
}

TextKey WeekEvent::GetText(TypeWeekEvent task) {
    return kTaskTable[ToInt(task)].text;
}

List<Type> WeekEvent::TasksOfDay(int day) {
    List<Type> tasks = EnumValues<Type>();
    // A task's level starts at its first day, so GetStatusEvent would report the empty days before
    // it as claimable. Leaving those tasks out here keeps them from raising a notification.
    tasks.RemoveIf([day](Type task) { return day < kTaskTable[ToInt(task)].firstDay; });
    return tasks;
}

int WeekEvent::GetMaxValue(TypeWeekEvent task, int day) {
    return kTaskTable[ToInt(task)].thresholds.at(day);
}

int WeekEvent::GetPointRei(TypeWeekEvent task, int day) {
    return kTaskTable[ToInt(task)].points.at(day);
}

const WeekEvent::Box& WeekEvent::GetBox(int index) {
    return kBoxTable.at(index);
}

void WeekEvent::UpdateDayRetend() {
    if (!mActive) return;
    mCurrDay = User::Instance()->InstallDay();
    // Days 0 to 6 keep the event running; day 7 ends it, and the save makes that last.
    if (mCurrDay < kDays) return;
    mActive = 0;
    User::Instance()->SaveData();
}

void WeekEvent::InitData() {
    if (!mActive) return;
    InitDataReward();
    InitDataGear();
    // These two are judged from their stored numbers, which can hold progress that has not become
    // a level yet.
    for (const Type task : {Type::LevelUrs, Type::Chest}) {
        mCurrLvs[ToInt(task)] = LevelReached(task, mNumbers[ToInt(task)]);
    }
    User::Instance()->SaveData();
}

void WeekEvent::InitDataReward() {
    for (int box = 0; box < kBoxes; ++box) {
        // Only locked boxes move, so a claimed one is never offered again. With 310 points the
        // boxes at 100, 200 and 300 open.
        if (mSttRws[box] == RewardStatus::Locked && mPoint >= kBoxTable[box].points) {
            mSttRws[box] = RewardStatus::Claimable;
        }
    }
}

void WeekEvent::InitDataGear() {
    // Unlike the counted tasks, these never run ahead of the day.
    const auto raise = [this](Type task, int value) {
        int& level = mCurrLvs[ToInt(task)];
        // On day 2 at most three goals count: a star of 5 would reach level 5 in `OwnEq` but is
        // cut to 3. The outer max keeps a level once reached, even if the gear is gone.
        level = std::max(level, std::min(LevelReached(task, value), mCurrDay + 1));
    };
    const Equipment& equipment = *User::Instance()->mEquipment;
    for (const GearPtr& item : equipment.mLsItem) {
        raise(Type::OwnEq, item->mCurrStar);
        // Item levels start at 0, so the + 1 gives the number that the thresholds are compared
        // with. Since `raise` never lowers, the best single item decides.
        raise(Type::UpGear, item->mCurrLevel + 1);
    }
    if (const GearList worn = equipment.GetListUsing(); !worn.empty()) {
        // The weakest worn item decides: levels 4, 9 and 2 give a value of 3. The check for an
        // empty list is needed because min has no result for one.
        raise(Type::WearEq, std::ranges::min(worn, {}, &EquipItem::mCurrLevel)->mCurrLevel + 1);
    }
}

void WeekEvent::AddValue(TypeWeekEvent task, int value) {
    SetValue(task, SaturatingAdd(mNumbers[ToInt(task)], value));
}

void WeekEvent::SetValue(TypeWeekEvent task, int value) {
    int& level = mCurrLvs[ToInt(task)];
    // Once the last goal is reached the number freezes, and nothing more is saved for this task.
    if (level >= kDays) return;
    mNumbers[ToInt(task)] = value;
    // Starting from the level already held means that a lower value takes no goal away.
    level = LevelReached(task, value, level);
    User::Instance()->SaveData();
}

void WeekEvent::SubValue(TypeWeekEvent task, int value) {
    if (mCurrLvs[ToInt(task)] < kDays) mNumbers[ToInt(task)] -= value;
}

RewardStatus WeekEvent::GetStatusEvent(TypeWeekEvent task, int day) const {
    // The claim digit outranks the level. A day outside 0 to 6 throws here.
    if (mSttRei[ToInt(task)].at(day) == '1') return RewardStatus::Claimed;
    return day < mCurrLvs[ToInt(task)] ? RewardStatus::Claimable : RewardStatus::Locked;
}

void WeekEvent::GetPoint(int day, TypeWeekEvent task) {
    if (GetStatusEvent(task, day) != RewardStatus::Claimable) return;
    mPoint += GetPointRei(task, day);
    mSttRei[ToInt(task)][day] = '1';
    // Has to follow the new points, or a box they pay for would stay locked until the next check.
    InitDataReward();
    User::Instance()->SaveData();
}

void WeekEvent::GetReward(int index) {
    if (mSttRws.at(index) != RewardStatus::Claimable) return;
    // Marked before the payout, so code that the payout sets off already sees the box as claimed.
    mSttRws[index] = RewardStatus::Claimed;
    const Box& box = kBoxTable[index];
    const ResourceSource source{"Event 7 Days", fmt::format("ruby_event_7days_box{}", box.points),
                                fmt::format("claim_box{}", box.points)};
    ClaimAndReport(box.prizes.Bundle(), {{RewardId::Ruby, source}});
}

bool WeekEvent::IsNoti() const {
    if (!mActive) return false;
    for (int day = 0; day < kDays; ++day) {
        if (IsNotiWithDay(day)) return true;
    }
    return std::ranges::count(mSttRws, RewardStatus::Claimable) > 0;
}

bool WeekEvent::IsNotiWithDay(int day) const {
    // Counted tasks may run ahead of the day, so a later day's goal can be claimable and still
    // give no notification.
    if (!mActive || day > mCurrDay) return false;
    return std::ranges::any_of(
        TasksOfDay(day), [&](Type task) { return GetStatusEvent(task, day) == RewardStatus::Claimable; });
}

std::string WeekEvent::Cv2String() const {
    using SaveText::Write;
    // ParseFromText reads the fields in this same order. Lists use ',' inside so that the split at
    // '=' leaves them whole.
    return Write("=", mActive, Write(",", mNumbers), Write(",", mCurrLvs), Write(",", mSttRei),
                 Write(",", mSttRws), mPoint);
}

void WeekEvent::ParseFromText(std::string_view text) {
    std::string numbers, levels, claims, boxes;
    SaveText::Read(text, "=", mActive, numbers, levels, claims, boxes, mPoint);
    SaveText::Read(numbers, ",", mNumbers);
    SaveText::Read(levels, ",", mCurrLvs);
    SaveText::Read(claims, ",", mSttRei);
    SaveText::Read(boxes, ",", mSttRws);
    // A negative level would make the threshold lookup throw, and GetStatusEvent needs a digit for
    // each of the seven days.
    SaveText::CorrectAll("seven-day task level", mCurrLvs, 0, kDays);
    SaveText::CorrectDigits("seven-day claims", mSttRei, kDays, '1');
}

}  // namespace game
