/*
 * Books a finished battle into the player's profile and returns what it paid. Settle reports the
 * result, builds the loot, adds experience, lets the mode's class update its own progress, and
 * only then grants the loot and counts the kills. The order matters because the campaign step may
 * still add gear, and the Settlement returned for display must hold what was granted. Nothing here
 * remembers that a battle has been settled, so a repeated call books it anew.
 */
#include "battle_screens/results/settlement.h"

#include "battle_screens/results/battle_mode.h"
#include "framework/core/config.h"
#include "profile/challenges/challenges.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/earnings.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/progress/chest_chapter.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/piggy.h"
#include "profile/user.h"

namespace game {

namespace {

using Feat = Achievement::TypeAchiement;
using Goal = WeekEvent::TypeWeekEvent;
using Weekly = WeekQuest::TypeWeekQuest;

constexpr float kExpPerSecond = 0.2f;
constexpr float kExpPerMap = 350;
constexpr TypeGearAccessory kFirstGear = TypeGearAccessory::Shuriken;

// For a progress row or a chest, which count from 0.
template <class Row>
bool IsOfMap(const Row& row, const BattleResult& battle) {
    // The row (0, 2) belongs to battle 1.3.
    return row.mChapter + 1 == battle.chapter && row.mMap + 1 == battle.level;
}

// The played map's place in the campaign, from 1.
int MapOrdinal(const GameProgress& progress, const BattleResult& battle) {
    // The map must be in the list: a miss would give Count() + 1, and SettleCampaign uses the
    // ordinal less one as an index.
    const auto row = std::ranges::find_if(progress.mLsItem, [&](auto& map) { return IsOfMap(map, battle); });
    return static_cast<int>(row - progress.mLsItem.begin()) + 1;
}

// A win opens the map's locked chests. A loss opens just those whose time was reached, mTime being
// in minutes: 3 asks for 180 seconds, and 0 means that only a win will do. Chests in another
// status are left alone.
void OpenMapChests(ChestChapter& chests, const BattleResult& battle) {
    for (ChestChapterItem& chest : chests.mLsItem) {
        if (!IsOfMap(chest, battle) || chest.mStatus != ClaimStatus::Locked) continue;
        const bool hasLasted = chest.mTime != 0 && battle.seconds >= chest.mTime * 60;
        if (battle.isWon || hasLasted) chest.mStatus = ClaimStatus::Claimable;
    }
}

// Selects the map after the one won, also after a replay. Answers whether this was the first win there.
bool Advance(GameProgress& progress, int wonOrdinal) {
    if (wonOrdinal == progress.mLsItem.Count()) {
        if (progress.mMaxChapter >= Config::MAX_CHAPTER) return false;
        ++progress.mMaxChapter;
        progress.mMaxMap = 0;
        return true;
    }
    // Ordinals count from 1 and the list from 0, so the ordinal won is the index of the next map:
    // winning map 1 reads entry 1, the second.
    const GameProgressItem& next = progress.mLsItem[wonOrdinal];
    progress.mCurrChapter = next.mChapter;
    progress.mCurrMap = next.mMap;
    // Pairs compare the chapter first and then the map, so (1, 0) lies beyond (0, 4). Replaying an
    // earlier map moves the selection but not the furthest map.
    if (std::pair(next.mChapter, next.mMap) <= std::pair(progress.mMaxChapter, progress.mMaxMap))
        return false;
    progress.mMaxChapter = next.mChapter;
    progress.mMaxMap = next.mMap;
    return true;
}

void CountFirstWin(User& user, const BattleResult& battle) {
    if (battle.chapter == 1 && battle.level == 1) user.mFeatureM1 = 1;
    if (battle.chapter == 1 && battle.level == 2) user.mFeatureM2 = 1;
    user.mAchiement->AddValue(Feat::Map, 1);
    // Chapter 2, level 3 becomes 203, which keeps the maps in order as long as levels stay below
    // 100.
    user.mWeekEvent->SetValue(Goal::Map, battle.chapter * 100 + battle.level);
    user.mPiggy->AddCompleteMap();
}

void SettleCampaign(User& user, const BattleResult& battle, Settlement& settlement) {
    const int ordinal = MapOrdinal(*user.mGamePrg, battle);
    int& record = user.mGamePrg->mLsItem[ordinal - 1].mTime;
    // Compared before the record is raised, or no time could ever beat it. A lost battle can set a
    // record too.
    settlement.isNewRecord = battle.seconds > record;
    record = std::max(record, battle.seconds);

    // The exchange sets the flag while reading it, so the extra gear is added once, at the first
    // campaign battle settled, won or lost.
    if (std::exchange(user.mFirstGear, 1) == 0) settlement.loot.gear.push_back(ToInt(kFirstGear));
    OpenMapChests(*user.mChestChap, battle);
    if (battle.isWon && Advance(*user.mGamePrg, ordinal)) CountFirstWin(user, battle);
}

void SettleChallenge(User& user, const BattleResult& battle) {
    if (!battle.isWon) return;
    user.mChallenge->GetItem(battle.mode).SetFinish();
    user.mWeekQuest->AddValue(Weekly::Challenge, 1);
}

// A lost battle records how long it lasted; a won one is marked finished instead.
void SettleDaily(User& user, const BattleResult& battle) {
    if (!battle.isWon) return user.mDailyChalenge->SetTimeFinish(battle.seconds);
    user.mDailyChalenge->SetFinish();
}

// A campaign battle pays by its own map, any other by the furthest map reached.
int ExperienceOf(const GameProgress& progress, const BattleResult& battle, ModeClass modeClass) {
    const int ordinal =
        modeClass == ModeClass::Campaign ? MapOrdinal(progress, battle) : progress.GetIdxPass();
    // For 125 seconds on the third map this is 25 + 1050 = 1075. Any fraction is dropped.
    return static_cast<int>(battle.seconds * kExpPerSecond + ordinal * kExpPerMap);
}

void Grant(const Loot& loot, const BattleMode& mode) {
    RewardBundle bundle;
    for (const Reward& reward : loot.rewards) {
        CountEarning(reward);
        const bool isGold = reward.id == RewardId::Gold;
        // Gold carries the mode's own source; other rewards go without one.
        bundle.Add(reward.id, reward.amount, isGold ? std::optional(mode.GoldSource()) : std::nullopt);
    }
    for (const int idCfg : loot.gear) {
        bundle.AddGear(idCfg, 0);
    }
    bundle.Grant();
}

void CountKills(User& user, const BattleResult& battle) {
    user.mDailyQuest->AddValue(DailyQuest::TypeDailyQuest::Enemy, battle.killed);
    user.mWeekQuest->AddValue(Weekly::Enemy, battle.killed);
    user.mAchiement->AddValue(Feat::Enemy, battle.killed);
    user.mAchiement->AddValue(Feat::Boss, battle.killedBosses);
    user.mWeekEvent->AddValue(Goal::Enemy, battle.killed);
}

}  // namespace

Settlement Settle(const BattleResult& battle) {
    User& user = *User::Instance();
    const BattleMode& mode = BattleMode::Of(battle.mode);
    // The weekly quest counts the win before the battle is reported.
    if (battle.isWon && mode.modeClass == ModeClass::Daily) user.mWeekQuest->AddValue(Weekly::DlChallenge, 1);
    mode.LogComplete(battle.chapter, battle.level, battle.isWon);

    Settlement settlement{LootOf(battle.collected)};
    const int experience = ExperienceOf(*user.mGamePrg, battle, mode.modeClass);
    // Joins the loot before Grant, so it is paid and shown like the pickups.
    settlement.loot.rewards.push_back({RewardId::Experience, experience});
    switch (mode.modeClass) {
        case ModeClass::Campaign: SettleCampaign(user, battle, settlement); break;
        case ModeClass::Challenge: SettleChallenge(user, battle); break;
        case ModeClass::Daily: SettleDaily(user, battle); break;
    }
    Grant(settlement.loot, mode);
    CountKills(user, battle);
    return settlement;
}

}  // namespace game
