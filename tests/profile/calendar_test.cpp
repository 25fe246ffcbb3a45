// What the server clock's days and weeks do to the timed features.
#include <filesystem>
#include <set>

#include "engine/io/content.h"
#include "profile/challenges/challenges.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/login_calendars.h"
#include "profile/events/patrol.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/progress/game_progress.h"
#include "profile/save_file.h"
#include "profile_test.h"

namespace game {
namespace {

using Daily = DailyQuest::TypeDailyQuest;
using Weekly = WeekQuest::TypeWeekQuest;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// The driver's clock starts on a Tuesday, at 22:13:20 universal time.
class Calendar : public ProfileTest {
protected:
    // Runs before SetUp, so the level files are in place when a profile first asks for them. They
    // differ in the enemy power alone, 200, 201 and 202, which lets a test tell from the power
    // which file was drawn.
    Calendar() {
        const std::string folder = levels_.Path() + "/ModeChallenge/DailyChallenge";
        std::filesystem::create_directories(folder);
        for (int file = 0; file < 3; ++file) {
            // The raw string stops after the opening quote of the last value; the number and the
            // closing quote follow. The stream is a temporary, so the file is closed at the end of
            // the statement.
            std::ofstream(fmt::format("{}/dailyChallenge_rd_{}.json", folder, file))
                << R"({"statsHero":"500-30-10","randomPowerHero":"100-120","type_Map":5,"randomPowerEnemy":")"
                << 200 + file << "\"}";
        }
        Content::AddRoot(levels_.Path());
    }

    // The server time may be unknown right after an absence, and the timed features stand still
    // without it, so it gets up to 1 s to come back.
    void ComeBackAfter(int64_t seconds) {
        driver.Away(seconds);
        ASSERT_TRUE(driver.WaitUntil(1, [] { return Me().IsTimeKnown(); }));
    }

    // One digit per slot in the order of mLsItem: "010010" means that the second and the fifth are
    // open.
    static std::string OpenSlots() {
        std::string flags;
        for (const ChallengeItem& slot : Me().mChallenge->mLsItem)
            flags += std::to_string(slot.mActive);
        return flags;
    }

private:
    TempFolder levels_;
};

TEST_F(Calendar, FiveWeeksWithGapsFarFromGreenwich) {
    // Days 2 and 9 are Thursdays, so the week also turns while nobody plays.
    const List<int> daysAway{2, 3, 9, 20, 21};
    // From Tuesday.
    const char* const schedule[]{"010010", "100100", "010010", "100100", "010010", "110110", "100100"};
    // Seven hours east it is already Wednesday morning. The schedule still starts with Tuesday, so
    // days must follow universal time and not the local date.
    driver.SetClock(1700000000, 7 * kHour);
    StartSynced();

    int visits = 0;
    int lastDay = 0;
    int lastWeek = -1;
    int winsThisWeek = 0;
    for (int day = 0; day <= 35; ++day) {
        if (daysAway.Contains(day)) continue;
        SCOPED_TRACE(day);
        // The gap is 0 on day 0 and three days on day 4, after the two days away.
        ComeBackAfter((day - lastDay) * kDay);
        // Every fourth day goes through a new start, so what is checked below has to survive the
        // save as well.
        if (day % 4 == 0) {
            driver.Quit();
            StartSynced();
        }
        User& me = Me();
        ++visits;

        EXPECT_EQ(me.mDailyQuest->GetProgress(ToInt(Daily::Enemy)), 0);
        // The visit itself is worth 20 points and opens the first box. What was added and claimed
        // on the visit before must be gone.
        EXPECT_EQ(me.mDailyQuest->mPoint, 20);
        EXPECT_EQ(me.mDailyQuest->mSttBox[0], ClaimStatus::Claimable);
        // 1700006400 is the midnight after the first Tuesday: mTimeDaily holds the end of the
        // running day.
        EXPECT_EQ(me.mDailyQuest->mTimeDaily, 1700006400 + day * kDay);
        me.mDailyQuest->AddValue(Daily::Enemy, 5000);
        me.mDailyQuest->GetAllReward();

        // Day 2 is the first Thursday.
        const int week = (day + 5) / 7;
        // Days 0 and 1 are week 0, and day 2 gives 7 / 7 = 1. The exchange stores the new week and
        // returns the old, so the count restarts on the first visit of a week, whichever day that
        // is.
        if (std::exchange(lastWeek, week) != week) winsThisWeek = 0;
        // The install day's win counts too; a second win on one day does not.
        me.mWeekQuest->AddValue(Weekly::DlChallenge, 1);
        me.mWeekQuest->AddValue(Weekly::DlChallenge, 1);
        ++winsThisWeek;
        // 1700092800 is the midnight on which the first Thursday begins, and week 0 ends there.
        // The wins stop at 5, though a week without gaps reports seven.
        EXPECT_EQ(me.mWeekQuest->mTimeWeek, 1700092800 + week * 7 * kDay);
        EXPECT_EQ(me.mWeekQuest->mDlChallenge, std::min(winsThisWeek, 5));
        EXPECT_EQ(me.mWeekQuest->IsNoti(), winsThisWeek >= 5);

        EXPECT_EQ(me.mWeekEvent->mActive, day < 7);
        EXPECT_EQ(me.mWeekLogin->mActive, day < 7);
        // Claims on days 0, 4 and 6, as day 2 is spent away. The string after the loop shows the
        // result.
        if (day % 2 == 0 && day < 7) me.mWeekLogin->GetReward(day);
        // Nothing is claimed here, so the open slots stay claimable and can be counted. After 28
        // visits the calendar starts over: visit 29 gives 28 % 28 + 1 = 1.
        EXPECT_EQ(std::ranges::count(me.mMonthLogin->mStatus, RewardStatus::Claimable),
                  (visits - 1) % 28 + 1);
        EXPECT_EQ(me.mAchiement->mNumbers[ToInt(Achievement::TypeAchiement::Login)], visits);

        me.mChallenge->ResetData();
        EXPECT_EQ(OpenSlots(), schedule[day % 7]);
        ChallengeItem& survival = me.mChallenge->GetItem(TypeChallenge::Survior);
        // An open day starts again from 0, so one win gives 1; progress carried over from the last
        // open day would give 2.
        if (survival.mActive) survival.SetFinish();
        // One win on each day that it is open, kept through the days that it is closed.
        EXPECT_EQ(survival.mCurrLv, day == 0 ? 0 : 1);

        // Has to come before SetFinish: the chests won on the visit before must be locked again by
        // the new day's draw.
        me.mDailyChalenge->InitData();
        EXPECT_EQ(me.mDailyChalenge->mSttRw[2], ClaimStatus::Locked);
        me.mDailyChalenge->SetFinish();

        me.mPatrol->Init();
        EXPECT_EQ(me.mPatrol->mNumAds, 3);
        // A day away is worth 24 pieces, and a gap of three days is worth no more.
        EXPECT_EQ(me.mPatrol->GetNumReward().pieces, day == 0 ? 0 : 24);
        // Uses up one quick claim and empties the patrol, so that the next visit can show both
        // renewed.
        me.mPatrol->GetQuickReward(Patrol::QuickClaim::ByAd);
        me.mPatrol->GetReward();
        lastDay = day;
    }
    // The seven days in order: 3 was claimed, 2 was opened and left, and 1 was missed, as on days
    // 2 and 3.
    EXPECT_TRUE(Me().mWeekLogin->Cv2String().starts_with("0-3=2=1=1=3=2=3-"));

    driver.Quit();
    // Loading the save and writing it out again must give the same text, so the round trip neither
    // loses nor changes a value.
    const std::string played = ReadFile(SavePath());
    StartFrom(played);
    EXPECT_EQ(SaveFile::Text(Me()), played);
    EXPECT_EQ(driver.errors.Count("[Save]"), 0);
}

TEST_F(Calendar, AHookPastMidnightCountsForTheNewDayAndWeek) {
    // Five minutes before Thursday: too short an absence for a new sync.
    driver.SetClock(1700092500, -8 * kHour);
    StartSynced();
    Me().mDailyQuest->AddValue(Daily::Gold, 4000);
    Me().mWeekQuest->AddValue(Weekly::Enemy, 49000);
    // Leads to 100 s past midnight. With no new sync, AddValue itself has to notice the new day
    // and week before it adds; otherwise the sums would be 5000 and 50000.
    ComeBackAfter(400);
    Me().mDailyQuest->AddValue(Daily::Gold, 1000);
    Me().mWeekQuest->AddValue(Weekly::Enemy, 1000);
    EXPECT_EQ(Me().mDailyQuest->mGold, 1000);
    EXPECT_EQ(Me().mWeekQuest->mKillEnemy, 1000);
}

TEST_F(Calendar, AClockOnceYearsAheadHoldsNothingBackOnTheTrueDate) {
    StartSynced();
    User& me = Me();
    const int64_t today = me.ServerNow();
    // The calls below now date the quests and the patrol three years ahead. If those dates were
    // kept, the true clock would lie before them for three years.
    me.SetRealTime(today + 3 * 365 * kDay);
    me.mDailyQuest->AddValue(Daily::Gold, 4000);
    me.mWeekQuest->AddValue(Weekly::Enemy, 49000);
    me.mPatrol->GetReward();

    // Back to the true date, the same hour.
    me.SetRealTime(today + kHour);
    me.mDailyQuest->AddValue(Daily::Gold, 1000);
    me.mWeekQuest->AddValue(Weekly::Enemy, 1000);
    // An hour on it is 23:13:20, still Tuesday, so the day ends at the usual midnight. The 4000
    // from the false date do not count towards it.
    EXPECT_EQ(me.mDailyQuest->mTimeDaily, 1700006400);
    EXPECT_EQ(me.mDailyQuest->mGold, 1000);
    EXPECT_EQ(me.mDailyQuest->mPoint, 20);
    EXPECT_EQ(me.mDailyQuest->mSttBox[0], ClaimStatus::Claimable);
    EXPECT_EQ(me.mWeekQuest->mTimeWeek, 1700092800);
    EXPECT_EQ(me.mWeekQuest->mKillEnemy, 1000);
    // The patrol counts from the return, one hour in, so 7 hours are paid: 420 minutes at 65 gold
    // make 27300, with 210 experience, 7 pieces and one item.
    me.SetRealTime(today + 8 * kHour);
    EXPECT_EQ(me.mPatrol->GetNumReward(), (Patrol::Earnings{27300, 210, 7, 1}));

    // The next true day is a new one for all of them.
    me.SetRealTime(today + kDay);
    // No AddValue has been called since: setting the time is enough to turn the quests' day.
    EXPECT_EQ(me.mDailyQuest->mGold, 0);
    EXPECT_EQ(me.mDailyQuest->mTimeDaily, 1700006400 + kDay);
}

TEST_F(Calendar, MovingTheClockBackAndForthGivesNoMoreThanTheDaysPlayed) {
    StartSynced();
    User& me = Me();
    const int64_t today = me.ServerNow();
    me.mPatrol->Init();
    me.mWeekQuest->AddValue(Weekly::DlChallenge, 1);
    for (int flip = 0; flip < 6; ++flip) {
        SCOPED_TRACE(flip);
        // Even flips stand on Wednesday, odd ones on Tuesday.
        me.SetRealTime(today + (flip % 2 == 0 ? kDay : 0));
        me.mMonthLogin->InitData();
        me.mWeekQuest->AddValue(Weekly::DlChallenge, 1);
        me.mDailyQuest->AddValue(Daily::Stamina, 1);
        me.mPatrol->Init();
        // Wednesday's first claim leaves 2, and going back to Tuesday must not bring new ones.
        if (me.mPatrol->mNumAds > 0) me.mPatrol->GetQuickReward(Patrol::QuickClaim::ByAd);

        // Tuesday and Wednesday: one login, and one win counted, on each.
        EXPECT_EQ(me.mMonthLogin->mNumOpen, 1);
        EXPECT_EQ(std::ranges::count(me.mMonthLogin->mStatus, RewardStatus::Claimable), 2);
        EXPECT_EQ(me.mAchiement->mNumbers[ToInt(Achievement::TypeAchiement::Login)], 2);
        // One win was reported before the loop and one more in each flip, yet each of the two
        // dates counts once.
        EXPECT_EQ(me.mWeekQuest->mDlChallenge, 2);
        // Wednesday's quests go on, and its quick claims run out.
        EXPECT_EQ(me.mDailyQuest->mStamina, flip + 1);
        EXPECT_EQ(me.mPatrol->mNumAds, std::max(2 - flip, 0));
    }

    // A clock set back further than a day was running ahead: the quests' day is the true one again. The
    // calendar has paid for more days than have passed since the first, and opens nothing for it.
    me.SetRealTime(today - 2 * kDay);
    me.mMonthLogin->InitData();
    EXPECT_EQ(me.mMonthLogin->mNumOpen, 1);
    EXPECT_EQ(me.mDailyQuest->mStamina, 0);
}

TEST_F(Calendar, TheLoginCalendarNeverPaysForMoreDaysThanHavePassed) {
    StartSynced();
    User& me = Me();
    const int64_t today = me.ServerNow();
    // mNumOpen is the index of the last open slot, so the number of open slots is one more.
    const auto login = [&](int day) {
        me.SetRealTime(today + day * kDay);
        me.mMonthLogin->InitData();
        return me.mMonthLogin->mNumOpen + 1;
    };
    const auto logins = [&] { return me.mAchiement->mNumbers[ToInt(Achievement::TypeAchiement::Login)]; };
    // Days 0 and 5 played; then the clock flips between days 5 and 8, each a new day for the other.
    EXPECT_EQ(login(5), 2);
    // The slots may not outnumber the days since the first, that day included: 6 on day 5 and 9 on
    // day 8. From 2 the count climbs by one a flip to 6, and from then on the flips to day 8 alone
    // can add to it.
    for (int flip = 0; flip < 20; ++flip) {
        login(flip % 2 == 0 ? 8 : 5);
    }
    // At most one slot for each of days 0 to 8, and the counters that it feeds no further.
    EXPECT_EQ(me.mMonthLogin->mNumOpen + 1, 9);
    EXPECT_EQ(logins(), 9);
    // The true day 9 is a day of its own.
    EXPECT_EQ(login(9), 10);

    // A clock years ahead pays for one day, and the true day after it is paid already.
    EXPECT_EQ(login(1000), 11);
    // Day 1000 took slot 11. Day 10 allows 11, which are open already, so nothing is added, and
    // day 11 allows 12. Day 13 would allow 14, but one login opens one slot, which makes 13.
    EXPECT_EQ(login(9), 11);
    EXPECT_EQ(login(10), 11);
    EXPECT_EQ(login(11), 12);
    EXPECT_EQ(login(13), 13);
    EXPECT_EQ(std::ranges::count(me.mMonthLogin->mStatus, RewardStatus::Claimable), 13);
    EXPECT_EQ(logins(), 13);
}

TEST_F(Calendar, TheDailyChallengesChestsAreWonOnceADayWhateverTheClock) {
    StartSynced();
    User& me = Me();
    DailyChallenge& challenge = *me.mDailyChalenge;
    const int64_t today = me.ServerNow();
    int won = 0;
    for (int flip = 0; flip < 6; ++flip) {
        SCOPED_TRACE(flip);
        me.SetRealTime(today + (flip % 2 == 0 ? 0 : kDay));
        challenge.InitData();
        challenge.SetFinish();
        for (int chest = 0; chest < 3; ++chest) {
            // Counted before GetReward takes the chest. The first two flips give 3 each; the other
            // four return to a date already won and must add nothing.
            won += challenge.mSttRw[chest] == ClaimStatus::Claimable;
            challenge.GetReward(chest);
        }
    }
    // Today's and tomorrow's.
    EXPECT_EQ(won, 6);
}

TEST_F(Calendar, NothingTimedMovesWithoutTheServerClock) {
    // The clock is moved some three years on, but this start brings no server time. The calls
    // below must therefore leave the save the same to the last character.
    driver.SetClock(1800000000);
    StartFrom(Veteran());
    User& me = Me();
    me.mDailyQuest->SetFinishQuest(Daily::Shop);
    me.mDailyQuest->AddValue(Daily::Gold, 9000);
    me.mWeekQuest->AddValue(Weekly::Chest, 1);
    me.mWeekLogin->InitData();
    me.mMonthLogin->InitData();
    me.mDailyChalenge->InitData();
    EXPECT_EQ(SaveFile::Text(me), Veteran());
}

TEST_F(Calendar, ChallengesClosedByALostClockReopenWithTheirProgress) {
    StartFrom(Veteran());
    // With no known time no slot is open. 1700000000 is a Tuesday, whose pattern is 010010, and
    // the level 2 reached before has to come through the closing.
    Me().mChallenge->ResetData();
    EXPECT_EQ(OpenSlots(), "000000");
    Me().SetRealTime(1700000000);
    Me().mChallenge->ResetData();
    EXPECT_EQ(OpenSlots(), "010010");
    EXPECT_EQ(Me().mChallenge->GetItem(TypeChallenge::Destroyer).mCurrLv, 2);
}

TEST_F(Calendar, TheDailyChallengeIsDrawnOnceADayFromItsFile) {
    StartSynced();
    DailyChallenge& challenge = *Me().mDailyChalenge;
    std::set<int> heroSide, enemySide, maps;
    // So many days give enough draws for the three sets below to fill up.
    for (int day = 0; day < 200; ++day) {
        Me().SetRealTime(1700000000 + day * kDay);
        challenge.InitData();
        const std::string drawn = challenge.Cv2String();
        // A second call on the same day must keep the first draw.
        challenge.InitData();
        ASSERT_EQ(challenge.Cv2String(), drawn);
        ASSERT_EQ(challenge.mPowerEne, 200 + challenge.mFile);
        // The file says "100-120", and the hero gets one of the two numbers, not one between them.
        ASSERT_TRUE(challenge.mPowerHero == 100 || challenge.mPowerHero == 120);
        heroSide.insert(ToInt(challenge.mIdBuffHero));
        enemySide.insert(ToInt(challenge.mIdBuffEnemy));
        maps.insert(challenge.mTypeMap);
    }
    // The two sides draw from separate ranges, 0 to 11 and 12 to 21. The maps run from 0 to 2,
    // although type_Map in the files is 5.
    EXPECT_EQ(heroSide, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(enemySide, (std::set{12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(maps, (std::set{0, 1, 2}));
    EXPECT_EQ(DailyChallenge::GetModifierText(TypeDailyChallenge::Dark), "Eternal Darkness");
}

TEST_F(Calendar, AClockSetBackBeforeTheInstallDayStillDrawsAHeroWithHitPoints) {
    StartSynced();
    // One day before the install, the days passed since then are negative, and the draw must still
    // give the hero some power.
    Me().SetRealTime(Me().mTimeIns - kDay);
    Me().mDailyChalenge->InitData();
    EXPECT_GT(Me().mDailyChalenge->mPowerHero, 0);
}

TEST_F(Calendar, ThePatrolPaysForWholeMinutesAndHoursUpToADay) {
    StartSynced();
    Patrol& patrol = *Me().mPatrol;
    const int64_t start = patrol.mTimeSt;
    // A whole minute pays 65 gold, two minutes one experience, an hour a piece and six hours an
    // item. 61 s are one minute, so 65 and nothing else; 30 hours are cut to 24, and 1440 minutes
    // make 93600. The order matters: the last case leaves the clock at 7.5 hours for the claim
    // below.
    const std::pair<int, Patrol::Earnings> cases[]{
        {-500, {}},
        {59, {}},
        {61, {65, 0, 0, 0}},
        {30 * kHour, {93600, 720, 24, 4}},
        {7 * kHour + 1800, {29250, 225, 7, 1}},
    };
    for (const auto& [seconds, earnings] : cases) {
        Me().SetRealTime(start + seconds);
        EXPECT_EQ(patrol.GetNumReward(), earnings) << seconds;
    }

    patrol.GetReward();
    EXPECT_EQ(Me().mGold, 29250);
    EXPECT_EQ(Me().mExp, 225);
    EXPECT_EQ(Me().mEquipment->mLsItem.Count(), 1);
    // The half hour and the hour and a half that were left over still count.
    Me().SetRealTime(start + 12 * kHour);
    // Each kind counts on from its own last whole unit. Gold goes on from 7.5 hours, and 270
    // minutes make 17550; pieces go on from 7 hours, which gives 5; items go on from 6 hours, so
    // one more is due at 12.
    EXPECT_EQ(patrol.GetNumReward(), (Patrol::Earnings{17550, 135, 5, 1}));
}

TEST_F(Calendar, AQuickPatrolLeavesTheClocksAlone) {
    StartSynced();
    Patrol& patrol = *Me().mPatrol;
    Me().mGamePrg->mMaxChapter = 1;
    patrol.Init();
    Me().SetRealTime(patrol.mTimeSt + kHour);
    patrol.GetQuickReward(Patrol::QuickClaim::ByStamina);
    // A second Init on the same day must neither give the spent claim back nor restart the patrol.
    patrol.Init();
    EXPECT_EQ(Me().mGold, 24000);
    EXPECT_EQ(Me().mExp, 600);
    EXPECT_EQ(Me().mEquipment->mLsItem.Count(), 3);
    EXPECT_EQ(patrol.mNumSta, 2);
    // The hour since mTimeSt is still worth its piece, so the quick claim has not touched the
    // patrol's own time.
    EXPECT_EQ(patrol.GetNumReward().pieces, 1);
}

}  // namespace
}  // namespace game
