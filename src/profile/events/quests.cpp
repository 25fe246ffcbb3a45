/*
 * Defines the daily and the weekly board on top of QuestBoard: their quest and box tables, their
 * counters and the end of their periods. Game events enter through SetFinishQuest and AddValue,
 * which use the enum value as the index into the table, the flags and the counters. Each board
 * packs its end time, counters and points into one info text for the save.
 */
#include "profile/events/quests.h"

#include "framework/core/game_helper.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace prize;

// The order must match `TypeDailyQuest`. Targets matter only for the three quests that have a
// counter.
constexpr QuestBoard::Quest kDailyQuests[]{
    {TextUtils::DQ_1},         // Login
    {TextUtils::DQ_2},         // Traditional
    {TextUtils::DQ_3},         // Challenge
    {TextUtils::DQ_4, 5000},   // Gold
    {TextUtils::DQ_5, 30},     // Stamina
    {TextUtils::DQ_6},         // Chest
    {TextUtils::DQ_7},         // UpGear
    {TextUtils::DQ_8},         // MergeGear
    {TextUtils::DQ_9},         // Shop
    {TextUtils::DQ_10, 5000},  // Enemy
    {TextUtils::DQ_11},        // DailyChallenge
};
constexpr QuestBoard::Boxes kDailyBoxes{{
    {Gold(1800, 150), DesignPieces(1)},
    {Gold(1800, 150), Rubies(20)},
    {Gold(2700, 225), DesignPieces(3)},
    {Rubies(30), StaminaPoints(10)},
    {Rubies(50), SilverKeys(1)},
}};

// The order must match `TypeWeekQuest`, which also indexes the saved flags.
constexpr QuestBoard::Quest kWeeklyQuests[]{
    {TextUtils::WQ_1, 3},      // Challenge
    {TextUtils::WQ_2, 150},    // Stamina
    {TextUtils::WQ_3, 20},     // Chest
    {TextUtils::WQ_4, 10},     // UpGear
    {TextUtils::WQ_5, 10},     // MergeGear
    {TextUtils::WQ_6, 50000},  // Enemy
    {TextUtils::WQ_7, 5},      // DlChallenge
};
constexpr QuestBoard::Boxes kWeeklyBoxes{{
    {Gold(20000), DesignPieces(5)},
    {Rubies(50), DesignPieces(10)},
    {Gold(50000), SilverKeys(3)},
    {Rubies(150), DesignPieces(15)},
    {Rubies(300), GoldKeys(1)},
}};

}  // namespace

DailyQuest::DailyQuest() : QuestBoard(kDailyQuests, kDailyBoxes) {}

void DailyQuest::SetFinishQuest(TypeDailyQuest type) {
    // Asked first because it may start a new day, and because finishing a quest twice would add
    // its points twice.
    if (!IsOpen(ToInt(type))) return;
    FinishQuest(ToInt(type));
    User::Instance()->SaveData();
}

// For a quest without a counter this only saves; such quests are finished through SetFinishQuest.
void DailyQuest::AddValue(TypeDailyQuest type, int value) {
    if (IsOpen(ToInt(type))) Advance(ToInt(type), value);
}

Amount* DailyQuest::Counter(int quest) {
    switch (static_cast<TypeDailyQuest>(quest)) {
        case TypeDailyQuest::Gold: return &mGold;
        case TypeDailyQuest::Stamina: return &mStamina;
        case TypeDailyQuest::Enemy: return &mKillEnemy;
        default: return nullptr;
    }
}

void DailyQuest::StartPeriod() {
    mTimeDaily = User::Instance()->EndOfToday();
    // A new day therefore begins with 20 points and its first box claimable. InitData saves
    // afterwards.
    FinishQuest(ToInt(TypeDailyQuest::Login));
}

List<PrizeSource> DailyQuest::Sources() const {
    return {{RewardId::Gold, {"Daily Quest", "gold_claim_dailyquest", "daily_quest"}},
            {RewardId::Ruby, {"Daily Quest", "ruby_claim_dailyquest", "daily_quest"}}};
}

std::string DailyQuest::GetInfo() const {
    return SaveText::Write("=", mTimeDaily, mGold, mStamina, mKillEnemy, mPoint);
}

void DailyQuest::ParseInfo(std::string_view text) {
    SaveText::Read(text, "=", mTimeDaily, mGold, mStamina, mKillEnemy, mPoint);
}

WeekQuest::WeekQuest() : QuestBoard(kWeeklyQuests, kWeeklyBoxes) {}

void WeekQuest::AddValue(TypeWeekQuest type, int value) {
    if (!IsOpen(ToInt(type))) return;
    if (type == TypeWeekQuest::DlChallenge) {
        const int today = User::Instance()->InstallDay();
        // The day is compared apart from the week's counters, so repeated wins on one install day
        // raise the counter once.
        if (User::IsNewPeriod(mDayDlChall, today)) {
            mDayDlChall = today;
        } else {
            // Zero keeps the counter as it is, though Advance still saves.
            value = 0;
        }
    }
    Advance(ToInt(type), value);
}

Amount* WeekQuest::Counter(int quest) {
    // Positions follow `TypeWeekQuest`; an index past the last counter throws.
    return std::array{&mChallenge, &mStamina, &mChest, &mUpGear, &mMerge, &mKillEnemy, &mDlChallenge}.at(
        quest);
}

void WeekQuest::StartPeriod() {
    // Rounds up to the next multiple of a week: second 1000000 lies in week 1, so the end is 2 *
    // 604800 = 1209600. A time exactly on a boundary gets a full week.
    mTimeWeek = (User::Instance()->ServerNow() / kSecondsPerWeek + 1) * kSecondsPerWeek;
}

List<PrizeSource> WeekQuest::Sources() const {
    return {{RewardId::Gold, {"Weekly Quest", "gold_claim_weeklyquest", "weekly_quest"}},
            {RewardId::Ruby, {"Weekly Quest", "ruby_claim_weeklyquest", "weekly_quest"}}};
}

std::string WeekQuest::GetInfo() const {
    return SaveText::Write("=", mTimeWeek, mChallenge, mStamina, mChest, mUpGear, mMerge, mKillEnemy,
                           mDlChallenge, mPoint, mDayDlChall);
}

// Must read the fields in the order GetInfo writes them, or values land in the wrong counters.
void WeekQuest::ParseInfo(std::string_view text) {
    SaveText::Read(text, "=", mTimeWeek, mChallenge, mStamina, mChest, mUpGear, mMerge, mKillEnemy,
                   mDlChallenge, mPoint, mDayDlChall);
}

}  // namespace game
