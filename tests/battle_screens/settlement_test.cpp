/*
 * Settles battle results against a profile and checks what they pay and which records, chests,
 * quests and counters they move. A test describes a battle, passes it to Settle, and compares both
 * the returned loot and the profile that Settle has changed. The profile lives through a whole
 * test, so battles settled one after another build on each other and their order matters.
 * Experience follows one pattern throughout: 350 times the number of the map in the campaign, plus
 * one for each full 5 seconds, won or lost.
 */
#include "battle_screens/results/settlement.h"

#include "profile/challenges/challenges.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/profile_test.h"
#include "profile/progress/chest_chapter.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/piggy.h"

namespace game {
namespace {

using enum ClaimStatus;
using Chests = std::array<ClaimStatus, 3>;
using Feat = Achievement::TypeAchiement;
using Goal = WeekEvent::TypeWeekEvent;

class SettlementTest : public ProfileTest {
protected:
    void SetUp() override { StartSynced(); }

    static int Count(Feat feat) { return Me().mAchiement->mNumbers[ToInt(feat)]; }
    static int Count(Goal goal) { return Me().mWeekEvent->mNumbers[ToInt(goal)]; }

    // The chests of the maps lie in one flat list, three to a map, and `index` counts maps from 0:
    // index 2, map 1-3, reads entries 6, 7 and 8.
    static Chests ChestsOfMap(int index) {
        const auto& all = Me().mChestChap->mLsItem;
        return {all[3 * index].mStatus, all[3 * index + 1].mStatus, all[3 * index + 2].mStatus};
    }

    // The furthest map and the selected one, as the player counts them.
    static std::string Progress() {
        const GameProgress& progress = *Me().mGamePrg;
        return fmt::format("furthest {}-{}, selected {}-{}", progress.mMaxChapter + 1, progress.mMaxMap + 1,
                           progress.mCurrChapter + 1, progress.mCurrMap + 1);
    }

    // Takes the numbers as the player counts them and stores them from 0. The selected map is not
    // touched, so `Progress` still shows the old selection after this call.
    static void Reach(int chapter, int map) {
        Me().mGamePrg->mMaxChapter = chapter - 1;
        Me().mGamePrg->mMaxMap = map - 1;
    }

    // What a result adds up to in the profile: gold, glove design pieces, gear items, experience; the kills
    // of the daily quest, the weekly quest, the achievement and the weekly event; the bosses; the weekly
    // quest's challenge and daily-challenge wins.
    static List<int> Tally() {
        // The order of this list is the order of the `paid` rows in the last test, which also
        // reads the experience as entry 3. A new entry in the middle would shift all of them.
        User& me = Me();
        return {me.mGold,
                me.mBag->GetNumberPiece(3),
                me.mEquipment->mLsItem.Count(),
                me.mExp,
                me.mDailyQuest->mKillEnemy,
                me.mWeekQuest->mKillEnemy,
                Count(Feat::Enemy),
                Count(Goal::Enemy),
                Count(Feat::Boss),
                me.mWeekQuest->mChallenge,
                me.mWeekQuest->mDlChallenge};
    }

    void ExpectReported(const List<std::string>& parts) {
        // The log is fetched once and each part is looked up in that text, in any order, so a part
        // may come from an earlier battle of the same test.
        const std::string reported = Reported();
        for (const std::string& part : parts) {
            EXPECT_NE(reported.find(part), std::string::npos) << part << " is not in\n" << reported;
        }
    }
};

TEST_F(SettlementTest, TheFirstCampaignWinPaysEverythingAndOutlastsARestart) {
    using enum TypeFragment;
    // Design pieces and finished gear are mixed on purpose. The three helmet designs must be
    // merged into one reward of 3, while the hammer, the necklet and the hat become gear.
    const ResourceGamePlay collected{
        250,
        {HelmetDesign, MjolnirHammer, HelmetDesign, HunterNecklet, WeaponDesign, BerserkerHat, HelmetDesign}};
    const Settlement settlement =
        Settle({.isWon = true, .seconds = 90, .killed = 400, .killedBosses = 2, .collected = collected});

    // Map 1-1 gives 350, and 90 seconds add 90 / 5 = 18, together 368.
    EXPECT_EQ(settlement.loot.rewards, (List<Reward>{{RewardId::Gold, 250},
                                                     {RewardId::WeaponDesign, 1},
                                                     {RewardId::HatDesign, 3},
                                                     {RewardId::Experience, 368}}));
    // The first three come from the collected pieces in the order they were picked up. The 6 at
    // the end is an extra that comes with the first campaign battle; later battles do not give it
    // again.
    EXPECT_EQ(settlement.loot.gear, (List<int>{9, 25, 11, 6}));
    EXPECT_EQ(Me().mFeatureM1, 1);
    ExpectReported({"dunmarrow_location_complete=PvE-dunmarrow_complete_at=1_1-dunmarrow_result=1",
                    "gold_finishplay_PVE"});

    // From here on the values are read after a restart, so they prove what was saved and not just
    // what was in memory.
    Do("wait 0.2\nexpect saved 368\nrestart");
    EXPECT_EQ(Me().mGold, 250);
    EXPECT_EQ(Me().mExp, 368);
    EXPECT_EQ(Me().mBag->GetNumberPiece(4), 3);
    EXPECT_EQ(Me().mEquipment->mLsItem.Count(), 4);
    // A win opens all three chests of its map whatever the time: 90 seconds alone would open none.
    // The next map stays locked although it can now be played.
    EXPECT_EQ(ChestsOfMap(0), (Chests{Claimable, Claimable, Claimable}));
    EXPECT_EQ(ChestsOfMap(1), (Chests{Locked, Locked, Locked}));
    EXPECT_EQ(Progress(), "furthest 1-2, selected 1-2");
    EXPECT_EQ((List<int>{Count(Feat::Gold), Count(Feat::Enemy), Count(Feat::Boss), Count(Feat::Map)}),
              (List<int>{250, 400, 2, 1}));
    EXPECT_EQ((List<int>{Count(Goal::Gold), Count(Goal::Gold2), Count(Goal::Enemy), Count(Goal::Map)}),
              (List<int>{250, 250, 400, 101}));
    EXPECT_EQ(Me().mDailyQuest->mKillEnemy, 400);
    EXPECT_EQ(Me().mWeekQuest->mKillEnemy, 400);
}

TEST_F(SettlementTest, CampaignLossesOpenChestsByTimeAndKeepTheLongestRun) {
    struct Case {
        int seconds;
        int experience;
        List<int> gear;
        bool isNewRecord;
        Chests chests;
    };
    // Map 1-3 has chests for 3 and 5 minutes.
    const Case runs[] = {
        {179, 1085, {6}, true, {Locked, Locked, Locked}},
        {299, 1109, {}, true, {Claimable, Locked, Locked}},
        {299, 1109, {}, false, {Claimable, Locked, Locked}},
        {300, 1110, {}, true, {Claimable, Claimable, Locked}},
        {10, 1052, {}, false, {Claimable, Claimable, Locked}},
    };
    Reach(1, 3);
    for (const Case& run : runs) {
        SCOPED_TRACE(run.seconds);
        const Settlement settlement = Settle({.level = 3, .seconds = run.seconds});
        // Nothing was collected, and a zero sum of gold gets no entry in the list.
        EXPECT_EQ(settlement.loot.rewards, (List<Reward>{{RewardId::Experience, run.experience}}));
        EXPECT_EQ(settlement.loot.gear, run.gear);
        EXPECT_EQ(settlement.isNewRecord, run.isNewRecord);
        EXPECT_EQ(ChestsOfMap(2), run.chests);
    }
    // The last run took 10 seconds, but the longest time of the map is kept. GetItem counts
    // chapter and map from 0.
    EXPECT_EQ(Me().mGamePrg->GetItem(0, 2)->mTime, 300);
    EXPECT_EQ(Progress(), "furthest 1-3, selected 1-1");
    ExpectReported({"dunmarrow_complete_at=1_3-dunmarrow_result=0"});
}

TEST_F(SettlementTest, OnlyTheFirstWinOnAMapIsProgress) {
    Reach(1, 3);
    Settle({.level = 3, .isWon = true});
    EXPECT_EQ(Progress(), "furthest 2-1, selected 2-1");

    // One chest is marked as already claimed before the map is won again: the win may open the
    // other two but must not make this one claimable a second time.
    Me().mChestChap->mLsItem[0].mStatus = Claimed;
    Settle({.isWon = true});
    // A win behind the furthest map moves the selection to the map after it and leaves the
    // furthest where it is.
    EXPECT_EQ(Progress(), "furthest 2-1, selected 1-2");
    EXPECT_EQ(ChestsOfMap(0), (Chests{Claimed, Claimable, Claimable}));
    EXPECT_EQ(Me().mFeatureM1, 0);

    Reach(5, 5);
    // The first win moves the furthest map on to 6-1, yet the selection keeps its earlier 1-2. The
    // second win finds the map already passed and moves nothing.
    Settle({.chapter = 5, .level = 5, .isWon = true});
    Settle({.chapter = 5, .level = 5, .isWon = true});
    EXPECT_EQ(Progress(), "furthest 6-1, selected 1-2");
    // Four wins were settled, but only those on 1-3 and the first on 5-5 were progress, and the
    // piggy counts the same two.
    EXPECT_EQ(Count(Feat::Map), 2);
    EXPECT_EQ(Me().mPiggy->mNumMap, 2);
}

TEST_F(SettlementTest, AChallengePaysByTheFurthestMapAndOnlyAWinRaisesItsLevel) {
    Reach(2, 2);
    // A reference into the profile, so it shows the state after each battle without being fetched
    // again.
    const ChallengeItem& mode = Me().mChallenge->GetItem(TypeChallenge::GoldFarm);
    BattleResult battle{
        .mode = TypeChallenge::GoldFarm, .chapter = 1, .level = 0, .seconds = 124, .collected = {900}};

    const Settlement loss = Settle(battle);
    // The furthest map 2-2 is the fifth of the campaign, since chapter 1 has three maps: 5 * 350 =
    // 1750, and 124 / 5 adds 24. The battle's own chapter and level do not enter into it.
    EXPECT_EQ(loss.loot.rewards, (List<Reward>{{RewardId::Gold, 900}, {RewardId::Experience, 1774}}));
    EXPECT_TRUE(loss.loot.gear.empty());
    EXPECT_FALSE(loss.isNewRecord);
    EXPECT_EQ(mode.mCurrLv, 0);
    EXPECT_EQ(Me().mWeekQuest->mChallenge, 0);

    // The same battle as a win pays the same gold and experience again. What the win adds is the
    // level, the first chest and the weekly count.
    battle.isWon = true;
    Settle(battle);
    EXPECT_EQ(mode.mCurrLv, 1);
    EXPECT_EQ(mode.mStatusRw, (Chests{Claimable, Locked, Locked}));
    EXPECT_EQ(Me().mWeekQuest->mChallenge, 1);
    EXPECT_EQ(Me().mGold, 1800);
    EXPECT_EQ(Me().mExp, 3548);
    EXPECT_EQ(Progress(), "furthest 2-2, selected 1-1");
    ExpectReported(
        {"Challenge_TSTT-dunmarrow_complete_at=1-dunmarrow_result=1", "gold_finishplay_ModeChallenge"});
}

TEST_F(SettlementTest, TheDailyChallengeOpensItsOwnChestsAndNotThoseOfItsMap) {
    // 200 seconds are enough for the first chest of the daily challenge even when it is lost; the
    // win then opens the rest. Each battle pays 350 + 200 / 5 = 390, so two give 780.
    BattleResult battle{.mode = TypeChallenge::DailyChallenage, .seconds = 200, .collected = {40}};
    Settle(battle);
    EXPECT_EQ(Me().mDailyChalenge->mSttRw, (Chests{Claimable, Locked, Locked}));
    EXPECT_EQ(Me().mExp, 390);
    EXPECT_EQ(Me().mWeekQuest->mDlChallenge, 0);

    battle.isWon = true;
    Settle(battle);
    EXPECT_EQ(Me().mDailyChalenge->mSttRw, (Chests{Claimable, Claimable, Claimable}));
    EXPECT_EQ(Me().mExp, 780);
    EXPECT_EQ(Me().mGold, 80);
    EXPECT_EQ(Me().mWeekQuest->mDlChallenge, 1);
    // The challenge is fought on a campaign map, whose chests and progress must stay as they were.
    EXPECT_EQ(ChestsOfMap(0), (Chests{Locked, Locked, Locked}));
    EXPECT_EQ(Progress(), "furthest 1-1, selected 1-1");
    ExpectReported(
        {"Daily_Challenge-dunmarrow_complete_at=1-dunmarrow_result=0", "gold_finishplay_DailyChallenge"});
}

TEST_F(SettlementTest, EveryClassPaysItsLootAndCountsItsKillsWonOrLost) {
    using enum TypeChallenge;
    struct Case {
        TypeChallenge mode;
        bool isWon;
        List<int> gear;
        // What `Tally` grows by.
        List<int> paid;
    };
    // 61 s: a campaign battle pays by map 1-1, any other by the furthest map, 1-3.
    const Case cases[] = {
        {GoldFarm, false, {1}, {70, 1, 1, 1062, 40, 40, 40, 40, 1, 0, 0}},
        {GoldFarm, true, {1}, {70, 1, 1, 1062, 40, 40, 40, 40, 1, 1, 0}},
        {DailyChallenage, false, {1}, {70, 1, 1, 1062, 40, 40, 40, 40, 1, 0, 0}},
        {DailyChallenage, true, {1}, {70, 1, 1, 1062, 40, 40, 40, 40, 1, 0, 1}},
        {Tutorial, false, {1, 6}, {70, 1, 2, 362, 40, 40, 40, 40, 1, 0, 0}},
        {Traditional, true, {1}, {70, 1, 1, 362, 40, 40, 40, 40, 1, 0, 0}},
        {Traditional, false, {1}, {70, 1, 1, 362, 40, 40, 40, 40, 1, 0, 0}},
    };
    Reach(1, 3);
    for (const Case& battle : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(battle.mode), battle.isWon ? "won" : "lost"));
        // The profile keeps growing from row to row, so each battle is judged by the difference
        // between two tallies.
        const List<int> before = Tally();
        const Settlement settlement =
            Settle({.mode = battle.mode,
                    .level = battle.mode == Traditional || battle.mode == Tutorial ? 1 : 0,
                    .isWon = battle.isWon,
                    .seconds = 61,
                    .killed = 40,
                    .killedBosses = 1,
                    .collected = {70, {TypeFragment::GlovesDesign, TypeFragment::LazerSword}}});
        const List<int> after = Tally();
        List<int> paid;
        for (size_t i = 0; i < after.size(); ++i) {
            paid.push_back(after[i] - before[i]);
        }
        EXPECT_EQ(paid, battle.paid);
        EXPECT_EQ(settlement.loot.rewards, (List<Reward>{{RewardId::Gold, 70},
                                                         {RewardId::GloveDesign, 1},
                                                         {RewardId::Experience, battle.paid[3]}}));
        EXPECT_EQ(settlement.loot.gear, battle.gear);
    }
    // The one campaign win was on 1-1, behind the furthest map, so it moved only the selection.
    EXPECT_EQ(Progress(), "furthest 1-3, selected 1-2");
}

}  // namespace
}  // namespace game
