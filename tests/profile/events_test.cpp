// Earning and claiming: quests, achievements, seven-day goals, calendars, the growth fund and the chests.
#include "profile/challenges/challenges.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/growth.h"
#include "profile/events/login_calendars.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/stamina.h"
#include "profile/shop/box_in_game.h"
#include "profile/shop/shops.h"
#include "profile_test.h"

namespace game {
namespace {

using Daily = DailyQuest::TypeDailyQuest;
using Feat = Achievement::TypeAchiement;
using Task = WeekEvent::TypeWeekEvent;

class Events : public ProfileTest {
protected:
    void SetUp() override { StartSynced(); }

    // Days count from 0, so GoToDay(6) is the seventh day, 518400 seconds after the first.
    static void GoToDay(int day) { Me().SetRealTime(1700000000 + day * 86400); }
    // Sums the pieces held over all the given kinds, so a test can check a total without knowing
    // how a random reward was split.
    static int Pieces(const List<RewardId>& kinds) {
        int sum = 0;
        for (const RewardId kind : kinds)
            sum += Me().mBag->GetNumberPiece(PieceOf(kind));
        return sum;
    }
    static int Level(Task task) { return Me().mWeekEvent->mCurrLvs[ToInt(task)]; }
};

TEST_F(Events, PlayingFinishesQuestsAndClaimingAllPaysTheBoxesOnce) {
    DailyQuest& daily = *Me().mDailyQuest;
    Me().mGold = 6000;
    Me().mBag->AddPiece(DesignPieceId(0), 100);
    // Three levels cost 1000 + 2000 + 3000 and empty the purse. That gives the 6000 of the gold
    // quest and the three upgrades of the weekly one, and all gold counted later comes from
    // rewards.
    Own(6, 0)->CallLevelUpMax();
    // Drops the pieces left over from levelling, so that only rewarded ones are counted at the
    // end.
    Me().mBag->mLsItem.clear();
    Me().mStamina->UsingStamina(29);
    EXPECT_EQ(daily.mPoint, 60);
    EXPECT_EQ(Me().mWeekQuest->mUpGear, 3);
    EXPECT_EQ(Me().mWeekQuest->mStamina, 29);

    // Further progress must leave both the counted gold and the points where they were.
    daily.AddValue(Daily::Gold, 500);
    daily.SetFinishQuest(Daily::UpGear);
    daily.AddValue(Daily::Chest, 1);
    EXPECT_EQ(daily.mGold, 6000);
    EXPECT_EQ(daily.mPoint, 60);

    // The furthest map at the time of the claim sets the gold.
    Me().mGamePrg->mMaxMap = 1;
    EXPECT_EQ(daily.BoxPrizes(2).CountOf(Prize::Kind::Gold), 3150);
    daily.GetReward(3);
    daily.GetAllReward();
    // The second call must pay nothing; the totals below are those of a single claim.
    daily.GetAllReward();
    EXPECT_EQ(Me().mGold, 7350);
    EXPECT_EQ(Me().mRuby, 20);
    EXPECT_EQ(Pieces(DesignRewards()), 4);
    EXPECT_FALSE(daily.IsNoti());
    EXPECT_NE(Reported().find("gold_claim_dailyquest-dunmarrow_position=daily_quest-"
                              "dunmarrow_increase_decrease=increase-dunmarrow_value=7350"),
              std::string::npos);
}

TEST_F(Events, AchievementLaddersChangePaceAtTheirLevels) {
    struct Case {
        Feat type;
        int level;
        int target;
        int rubies;
    };
    // Many rows sit on both sides of a change of pace: the gold target goes from 900000 at level 8
    // to 1000000 at level 9 while the reward goes from 10 to 20. OwnHero pays nothing at level 6,
    // and the gold target at level 300 is held at INT32_MAX where it would otherwise overflow.
    const Case cases[]{
        {Feat::Login, 2, 5, 10},          {Feat::Login, 3, 7, 20},         {Feat::Login, 5, 21, 20},
        {Feat::Enemy, 9, 200000, 20},     {Feat::Enemy, 10, 400000, 20},   {Feat::Enemy, 19, 3000000, 30},
        {Feat::Gold, 8, 900000, 10},      {Feat::Gold, 9, 1000000, 20},    {Feat::Gold, 59, 60000000, 50},
        {Feat::Stamina, 29, 5000, 30},    {Feat::MergeGear, 14, 1500, 10}, {Feat::Chest, 39, 200, 50},
        {Feat::OwnHero, 5, 7, 50},        {Feat::OwnHero, 6, 8, 0},        {Feat::Boss, 60, 550, 30},
        {Feat::Ruby, 10, 15000, 30},      {Feat::Ruby, 28, 110000, 50},    {Feat::PointTT, 10, 55, 20},
        {Feat::Gold, 300, INT32_MAX, 50},
    };
    // A separate object, not the user's, so levels can be set at will without touching the
    // profile.
    Achievement feats;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(c.type), c.level));
        feats.mCurrLvs[ToInt(c.type)] = c.level;
        EXPECT_EQ(feats.GetMaxValue(c.type), c.target);
        EXPECT_EQ(feats.GetValueReward(c.type), c.rubies);
    }
}

TEST_F(Events, ClaimingAllAchievementsJudgesTheWornGearAnewAtEachStep) {
    Achievement& feats = *Me().mAchiement;
    feats.GetReward(Feat::Login);
    // The repeated claim pays nothing, so the rubies stay at 10.
    feats.GetReward(Feat::Login);
    EXPECT_FALSE(feats.IsNoti());
    EXPECT_EQ(Me().mRuby, 10);

    // Six worn items of star 4, of which only the first has levels. They feed both the goal for
    // owning and the goal for wearing gear.
    for (const int id : {6, 11, 12, 13, 14, 15})
        Own(id, 4, id == 6 ? 29 : 0)->mUsing = 1;
    EXPECT_TRUE(feats.IsNoti());
    feats.GetAllReward();
    EXPECT_EQ(feats.mCurrLvs[ToInt(Feat::OwnEq)], 4);
    EXPECT_EQ(feats.mCurrLvs[ToInt(Feat::WearEq)], 5);
    // The 10 from the login claim is still in the purse, so the sum is 280.
    EXPECT_EQ(Me().mRuby, 10 + 4 * 50 + 70);

    // A counter at its very top ends the climb too.
    feats.AddValue(Feat::Gold, INT32_MAX);
    // High on the ladder the target stays at INT32_MAX, which a counter of that value would meet
    // at every further level. The climb must therefore stop by itself, here at level 268.
    feats.GetAllReward();
    EXPECT_EQ(feats.mCurrLvs[ToInt(Feat::Gold)], 268);
}

TEST_F(Events, CountedGoalsRunAheadOfTheDayButGearGoalsWaitForIt) {
    WeekEvent& goals = *Me().mWeekEvent;
    goals.AddValue(Task::Enemy, 50000);
    goals.SetValue(Task::Map, 201);
    const GearPtr weapon = Own(6, 7, 24);
    // Gear goals are judged from the inventory, so they are worked out again after the weapon is
    // added.
    goals.InitData();
    EXPECT_EQ(Level(Task::Enemy), 4);
    EXPECT_EQ(Level(Task::Map), 4);
    EXPECT_EQ(Level(Task::OwnEq), 1);
    // The levels are reached, but the second day has not come, so it must not call for attention
    // yet.
    EXPECT_FALSE(goals.IsNotiWithDay(1));

    // Moving the clock alone brings the gear goals up to date; InitData is not called in between.
    GoToDay(6);
    EXPECT_EQ(Level(Task::OwnEq), 7);
    EXPECT_EQ(Level(Task::UpGear), 7);
    // With those two complete, what is worn still counts, by its lowest level.
    weapon->mUsing = 1;
    Own(11, 0, 9)->mUsing = 1;
    // The items were marked as worn directly, so the goals have to be worked out again before
    // WearEq is read.
    goals.InitData();
    EXPECT_EQ(Level(Task::WearEq), 5);
}

TEST_F(Events, EveryGoalClaimedOpensEveryBox) {
    WeekEvent& goals = *Me().mWeekEvent;
    // Without progress there is no point to collect, and without points the first box stays shut.
    goals.GetPoint(0, Task::Enemy);
    goals.GetReward(0);
    EXPECT_EQ(goals.mPoint, 0);

    for (const Task task : EnumValues<Task>())
        goals.SetValue(task, 2'000'000);
    // The second pass repeats every claim and must change nothing; the totals below are those of
    // one pass.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int day = 0; day < WeekEvent::kDays; ++day) {
            for (const Task task : WeekEvent::TasksOfDay(day))
                goals.GetPoint(day, task);
        }
        for (int box = 0; box < WeekEvent::kBoxes; ++box)
            goals.GetReward(box);
    }
    EXPECT_EQ(goals.mPoint, 1240);
    EXPECT_FALSE(goals.IsNoti());
    EXPECT_EQ(Me().mRuby, 1600);
    EXPECT_EQ(Me().mShop->mKeyGold, 3);
    EXPECT_EQ(Pieces(DesignRewards()), 35);
    // Each entry reads id, kind, star, level and worn: item 1 is of kind 12 with star 4, level 0
    // and not worn.
    EXPECT_EQ(Me().mEquipment->cv2String(), R"({"idlast":2,"lsitem":"1-12-4-0-0=2-9-4-0-0"})");
}

TEST_F(Events, TheFirstWeeksLoginsSpreadTheirPieces) {
    for (int day = 0; day < WeekLogin::kDays; ++day) {
        GoToDay(day);
        Me().mWeekLogin->GetReward(day);
        // Claims the same day again, which must not pay twice.
        Me().mWeekLogin->GetReward(day);
        // Day 5's pieces must fit the popup beside its rubies.
        if (day == 4) {
            // Counts the different kinds in the bag, not the pieces, so the random split may not
            // spread over more than nine.
            EXPECT_LE(Me().mBag->mLsItem.Count(), 9);
        }
    }
    EXPECT_EQ(Me().mGold, 65000);
    EXPECT_EQ(Me().mRuby, 650);
    EXPECT_EQ(Me().mStamina->mCurrStamina, 90);
    EXPECT_EQ(Pieces(DesignRewards()), 40);
    EXPECT_EQ(Pieces(HeroPieceRewards()), 100);
    // An even share of the 100 hero pieces is the aim, so no single hero may get more than 21.
    for (const RewardId hero : HeroPieceRewards())
        EXPECT_LE(Pieces({hero}), 21);
}

TEST_F(Events, AMonthOfLoginsPaysEachSlotOnce) {
    for (int day = 0; day < MonthLogin::kSlots; ++day) {
        GoToDay(day);
        // Tries every slot on every day, so slots that are not open yet and slots already paid are
        // both asked and must give nothing.
        for (int slot = 0; slot < MonthLogin::kSlots; ++slot)
            Me().mMonthLogin->GetReward(slot);
    }
    EXPECT_EQ(Me().mGold, 65000);
    EXPECT_EQ(Me().mRuby, 550);
    EXPECT_EQ(Me().mShop->mKeySilver, 10);
    EXPECT_EQ(Me().mStamina->mCurrStamina, 105);
    EXPECT_EQ(Pieces(DesignRewards()), 50);
    EXPECT_EQ(Pieces(HeroPieceRewards()), 100);
    EXPECT_EQ(Me().mEquipment->cv2String(),
              R"({"idlast":4,"lsitem":"1-15-4-0-0=2-14-4-0-0=3-13-4-0-0=4-11-4-0-0"})");
}

TEST_F(Events, AGrowthPackBoughtLateStillPaysItsOpenCells) {
    Growth& growth = *Me().mGrowth;
    Me().mLevel = 12;
    growth.InitData();
    // Tries every cell, so those that are closed, unpaid for or already claimed must refuse by
    // themselves.
    const auto claimAll = [&growth] {
        for (int row = 0; row < Growth::kRows; ++row) {
            for (int column = 0; column < Growth::kColumns; ++column)
                growth.GetReward(row, column);
        }
    };
    // No pack is owned yet, so this takes just what is free up to level 12.
    claimAll();
    EXPECT_EQ(Me().mGold, 25000);
    EXPECT_EQ(Me().mRuby, 50);
    EXPECT_TRUE(growth.IsNoti());

    growth.mPack2 = 1;
    // The pack was set directly, so InitData has to open its cells before they can be claimed.
    growth.InitData();
    claimAll();
    EXPECT_EQ(Me().mRuby, 5050);
    // The first two fields are the packs, of which only the second is owned. Each group after them
    // is a row: 2 is claimed, 1 is open but not claimed, 0 is still closed. The middle cells stay
    // at 1 because the first pack was never bought.
    EXPECT_TRUE(growth.Cv2String().starts_with("0=1=212=212=212=000="));
    EXPECT_NE(Reported().find("ruby_growth_funds_bigPack_lv10-dunmarrow_position=gf_bigPack_lv10"),
              std::string::npos);
}

TEST_F(Events, EachChallengeLevelWonOpensItsChest) {
    Me().mGamePrg->mMaxChapter = 1;
    ChallengeItem& slot = Me().mChallenge->GetItem(TypeChallenge::GoldFarm);
    // Running totals of gold after each win: 6000, then 8000 more, then none. The fourth win has
    // nothing left to open, and the rubies, key and pieces below must not have been paid twice
    // either.
    for (const int gold : {6000, 14000, 14000, 14000}) {
        slot.SetFinish();
        for (int chest = 0; chest < ChallengeItem::kLevels; ++chest)
            slot.ReceiveReward(chest);
        EXPECT_EQ(Me().mGold, gold);
    }
    EXPECT_EQ(Me().mRuby, 150);
    EXPECT_EQ(Me().mShop->mKeyGold, 1);
    EXPECT_EQ(Pieces(DesignRewards()), 15);
}

TEST_F(Events, TheDailyChallengesChestsOpenByTimeSurvivedAndOnlyOnce) {
    DailyChallenge& challenge = *Me().mDailyChalenge;
    // Asks for every chest each time and returns the purse so far. An earlier reward paid again
    // would show as a higher total.
    const auto claimAll = [&challenge] {
        for (int chest = 0; chest < DailyChallenge::kChests; ++chest)
            challenge.GetReward(chest);
        return List<int>{Me().mGold, Me().mRuby, Me().mShop->mKeySilver};
    };
    // One second short of the first chest, which opens at exactly 180; the second opens at 240 and
    // the third only when the challenge is finished.
    challenge.SetTimeFinish(179);
    EXPECT_EQ(claimAll(), (List<int>{0, 0, 0}));
    challenge.SetTimeFinish(180);
    EXPECT_EQ(claimAll(), (List<int>{2500, 0, 0}));
    challenge.SetTimeFinish(240);
    EXPECT_EQ(claimAll(), (List<int>{2500, 50, 0}));
    challenge.SetFinish();
    EXPECT_EQ(claimAll(), (List<int>{2500, 50, 1}));
}

TEST_F(Events, ABattlesNextBoxWaitsUntilTheLastWasOpened) {
    BoxInGame& boxes = *Me().mBoxInGame;
    // Asks second by second, as a battle would, and returns how long the next box took, or -1 if
    // none came within 1000 seconds.
    const auto secondOfNextBox = [&boxes](int from) {
        for (int second = from; second < from + 1000; ++second) {
            if (boxes.GetTypeBox(second) != BoxInGame::TypeBox::None) return second - from;
        }
        return -1;
    };
    boxes.InitData();
    int now = 0;
    for (const int shortest : {60, 90, 120}) {
        const int wait = secondOfNextBox(now);
        EXPECT_GE(wait, shortest);
        EXPECT_LT(wait, 180);
        // After a box has shown itself, no other may come until GenNextTimeShow is called, however
        // long the battle goes on.
        EXPECT_EQ(secondOfNextBox(now + wait), -1);
        // Moves to the last second asked about. The next wait is counted from there, so it can be
        // compared with the shortest one directly.
        now += wait + 999;
        boxes.GenNextTimeShow();
    }
    // Three boxes are the limit for one battle; the third GenNextTimeShow brings no fourth.
    EXPECT_EQ(secondOfNextBox(now), -1);
}

TEST_F(Events, AnEquipmentBoxComesAtMostEveryThreeHoursEvenAcrossARestart) {
    const auto equipmentBoxes = [] {
        int count = 0;
        for (int battle = 0; battle < 30; ++battle) {
            Me().mBoxInGame->InitData();
            // The first box of a battle takes less than 180 seconds, so asking at 180 finds it in
            // every one of the thirty battles.
            count += Me().mBoxInGame->GetTypeBox(180) == BoxInGame::TypeBox::Equipment;
        }
        return count;
    };
    EXPECT_EQ(equipmentBoxes(), 1);
    // Ten seconds short of three hours. The time of the last equipment box must have been saved,
    // or the restart would allow a new one at once.
    Do("restart\naway 10790");
    EXPECT_EQ(equipmentBoxes(), 0);
    Do("away 10");
    EXPECT_EQ(equipmentBoxes(), 1);
}

TEST_F(Events, ABoxOfferSellsForAsLongAsThePlayerCanPay) {
    const DailyGear gear{.mRarity = 3, .mIdCf = 36, .mPrice = 100};
    const DailyDesign design{.mType = 2, .mNum = 5, .mPrice = 1000};
    // Enough for two items at 100 rubies; the gold is one short of two designs at 1000.
    Me().mRuby = 200;
    Me().mGold = 1999;
    EXPECT_TRUE(BoxInGame::BuyGear(gear));
    EXPECT_TRUE(BoxInGame::BuyGear(gear));
    EXPECT_FALSE(BoxInGame::BuyGear(gear));
    EXPECT_TRUE(BoxInGame::BuyDesign(design));
    EXPECT_FALSE(BoxInGame::BuyDesign(design));
    Do("expect text \"Not enough gold\"");
    EXPECT_EQ(Me().mGold, 999);
    EXPECT_EQ(Me().mBag->Cv2String(), "2=5");
    // The same offer bought twice gives two separate items with ids of their own, both with star 4
    // for rarity 3.
    EXPECT_EQ(Me().mEquipment->cv2String(), R"({"idlast":2,"lsitem":"1-36-4-0-0=2-36-4-0-0"})");
}

}  // namespace
}  // namespace game
