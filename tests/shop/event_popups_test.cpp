/*
 * Opens the event popups of a running game, taps in them and compares what is paid with what is
 * shown, looking at the popups' nodes, the profile and the saved file. Tests set the progress they
 * need by writing to the profile. Open shows a popup and gives it time to appear; ClaimAt taps a
 * reward, requires the reward panel and dismisses it, so that the test can go on in the popup
 * beneath.
 */
#include "battle/core/core_game.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/quests.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/stamina.h"
#include "shop/events/login_popups.h"
#include "shop/events/popup_7day_goal.h"
#include "shop/events/popup_daily_challenge.h"
#include "support/home_test.h"

namespace game {
namespace {

using drive::screen::FindNode;

class EventPopups : public HomeTest {
protected:
    template <class Popup>
    void Open() {
        PopupUI::Instance()->Show<Popup>(ShowType::NotHide);
        driver.Wait(0.6f);
    }

    void ClaimAt(const std::string& node) {
        Do("tap " + node + "\nexpect panel PopupRewardMain\ninclude tests/journeys/include/dismiss.drive");
    }

    static float FillOf(const std::string& panel) {
        return FindNode(panel + "/fill")->Get<Image>()->fillAmount;
    }
};

TEST_F(EventPopups, ADailyChestPaysWhatItsBubbleShowedAndStillCountsOnTheBar) {
    Open<PopupDailyChallenge>();
    Do("tap PopupDailyChallenge/chest#1\nwait 0.4");
    // Short, as the gold of this chest always is: 2500 reads "2K".
    EXPECT_EQ(TextOf("PopupDailyChallenge/amount"), "2K");
    Do("tap PopupDailyChallenge/chest#2\nwait 0.4");
    EXPECT_EQ(TextOf("PopupDailyChallenge/amount"), "x50");
    // Tapping chests that are not yet earned shows their contents and must leave the bar empty.
    EXPECT_EQ(FillOf("PopupDailyChallenge"), 0);
    Do("tap PopupDailyChallenge/btnClose\nwait 0.6");

    // 180 fills half of the bar, which is enough for the first chest; claiming that chest must
    // leave the bar at 0.5.
    Me().mDailyChalenge->SetTimeFinish(180);
    const int gold = Me().mGold;
    Open<PopupDailyChallenge>();
    ClaimAt("PopupDailyChallenge/chest#1");
    EXPECT_EQ(Me().mGold, gold + 2500);
    EXPECT_EQ(FillOf("PopupDailyChallenge"), 0.5f);
    Do("tap PopupDailyChallenge/btnClose\nwait 0.6");

    Me().mDailyChalenge->SetFinish();
    Open<PopupDailyChallenge>();
    ClaimAt("PopupDailyChallenge/chest#3");
    Do(R"(expect saved "\"silver\":1,")");
    EXPECT_EQ(FillOf("PopupDailyChallenge"), 1);
}

TEST_F(EventPopups, TheDailyBattleTakesTenStaminaOnceAndFinishesItsQuest) {
    const auto questDone = [] {
        return Me().mDailyQuest->mSttQuest[ToInt(DailyQuest::TypeDailyQuest::DailyChallenge)];
    };
    // 30 less 21 leaves 9, one short of the price. Play then opens PopupStamina, and neither the
    // stamina nor the quest may change.
    Me().mStamina->UsingStamina(21);
    Open<PopupDailyChallenge>();
    Do("tap PopupDailyChallenge/btnPlay\nwait 0.6\ntap PopupStamina/btnClose\nwait 0.6");
    EXPECT_EQ(Me().mStamina->mCurrStamina, 9);
    EXPECT_FALSE(questDone());

    // Exactly the price is enough, and leaves 0.
    Me().mStamina->mCurrStamina = 10;
    Do("tap PopupDailyChallenge/btnPlay\nuntil 10 ScreenGameplay");
    EXPECT_EQ(Me().mStamina->mCurrStamina, 0);
    EXPECT_EQ(CoreGame::typeChallenge, TypeChallenge::DailyChallenage);
    EXPECT_TRUE(questDone());
}

TEST_F(EventPopups, PlayOnYesterdaysChallengeShowsTodaysBeforeItTakesStamina) {
    Open<PopupDailyChallenge>();
    // The day changes while the popup is open. The first tap on Play then takes no stamina and
    // leaves the popup showing; the second one below starts the battle.
    Do("away 7000\nwait 1\ntap PopupDailyChallenge/btnPlay\nwait 2\nexpect panel PopupDailyChallenge");
    EXPECT_EQ(Me().mStamina->mCurrStamina, 30);

    Do("tap PopupDailyChallenge/btnPlay\nuntil 10 ScreenGameplay");
    Me().mDailyChalenge->SetFinish();
    ComeHome();
    Open<PopupDailyChallenge>();
    ClaimAt("PopupDailyChallenge/chest#2");
}

TEST_F(EventPopups, OnlyTheFirstTwoChaptersPictureTheDailyChallenge) {
    // Joins the paths of both sprites, so that a change in either picture makes the results
    // differ.
    const auto pictures = [this](int chapter, int map) {
        Me().mGamePrg->mCurrChapter = chapter;
        Me().mGamePrg->mCurrMap = map;
        Open<PopupDailyChallenge>();
        const std::string shown = FindNode("PopupDailyChallenge/mapImg")->Get<Image>()->sprite.Path() + " " +
                                  FindNode("PopupDailyChallenge/bossImg")->Get<Image>()->sprite.Path();
        Do("tap PopupDailyChallenge/btnClose\nwait 0.6");
        return shown;
    };
    const std::string second = pictures(1, 2);
    EXPECT_NE(pictures(0, 0), second);
    // Repeated because the call with (0, 0) changed the pictures in between. The check after it
    // relies on (1, 2) being the last showing.
    EXPECT_EQ(pictures(1, 2), second);
    // A later chapter keeps what the last showing had.
    EXPECT_EQ(pictures(3, 1), second);
}

// Through the whole of its bob, the boss of every pictured map stays inside the banner, clear of the title.
TEST_F(EventPopups, EveryBossOfTheDailyChallengeStandsInsideItsBanner) {
    // The second number is a count: chapter 0 has maps 0 to 2 and chapter 1 has maps 0 to 3, seven
    // in all.
    const struct { int chapter, maps; } chapters[] = {{0, 3}, {1, 4}};
    for (const auto& [chapter, maps] : chapters) {
        for (int map = 0; map < maps; ++map) {
            SCOPED_TRACE(fmt::format("chapter {}, map {}", chapter, map));
            Me().mGamePrg->mCurrChapter = chapter;
            Me().mGamePrg->mCurrMap = map;
            Open<PopupDailyChallenge>();
            const Rect banner = FindNode("PopupDailyChallenge/banner")->WorldRect();
            // Fourteen looks, 0.2 seconds apart, follow the boss over 2.6 seconds. The banner is
            // measured once, before them.
            for (int look = 0; look < 14; ++look) {
                const Rect boss = FindNode("PopupDailyChallenge/bossImg")->WorldRect();
                EXPECT_TRUE(boss.min.x >= banner.min.x && boss.min.y >= banner.min.y &&
                            boss.max.x <= banner.max.x && boss.max.y <= banner.max.y)
                    << "the boss reaches " << boss.max.y << ", the banner " << banner.max.y;
                driver.Wait(0.2f);
            }
            Do("tap PopupDailyChallenge/btnClose\nwait 0.6");
        }
    }
}

// A modifier that wraps keeps at least two words on each line, in both languages.
TEST_F(EventPopups, NoModifierLeavesAWordOnALineOfItsOwn) {
    Open<PopupDailyChallenge>();
    DailyChallenge& today = *Me().mDailyChalenge;
    auto& controller = *FindFirst<DailyChallengeController>();
    for (const int language : {kVietnamese, kEnglish}) {
        Me().mLanguage = language;
        // Relies on the order of TypeDailyChallenge: values below ShieldBlockDamage go to the
        // hero's side, and those from there up to SpawnMiniBoss124 to the enemy's. A value added
        // after the last one would not be covered.
        for (int modifier = 0; modifier <= ToInt(TypeDailyChallenge::SpawnMiniBoss124); ++modifier) {
            const bool forHero = modifier < ToInt(TypeDailyChallenge::ShieldBlockDamage);
            (forHero ? today.mIdBuffHero : today.mIdBuffEnemy) = static_cast<TypeDailyChallenge>(modifier);
            // Fills the open popup again from the changed profile, so it need not be closed
            // between modifiers.
            controller.InitData();
            const Label& label =
                *FindNode(forHero ? "PopupDailyChallenge/heroSide" : "PopupDailyChallenge/enemySide")
                     ->Find("text")
                     ->Get<Label>();
            for (const std::string& line : label.Lines()) {
                // A line without a space is a single word. A modifier of just one word would fail
                // here too, wrapped or not.
                EXPECT_NE(line.find(' '), std::string::npos)
                    << "language " << language << ": \"" << line << "\" of " << label.PlainText();
            }
        }
    }
}

TEST_F(EventPopups, AClosingPopupTakesNoClaimAndOpensWholeAgain) {
    // The popup's type cannot be deduced from the arguments, so the calls below have to name
    // operator() and give the type.
    const auto check = [this]<class Popup>(const std::string& name, const std::string& chest) {
        Open<Popup>();
        Do("tap " + name + "/btnClose");
        // Click goes straight to the button while the popup is closing, without depending on a tap
        // reaching it.
        FindNode(name + chest)->Get<Button>()->Click();
        Do("wait 1\nexpect no-panel PopupRewardMain\nexpect no-panel " + name);
        // The refused click must not have used up the reward: it can still be claimed after
        // opening again.
        Open<Popup>();
        ClaimAt(name + chest);
    };
    Me().mDailyChalenge->InitData();
    Me().mDailyChalenge->SetFinish();
    // Just enough for the box c100 that is claimed below.
    Me().mWeekEvent->mPoint = 100;
    Me().mWeekLogin->InitData();
    check.operator()<PopupDailyChallenge>("PopupDailyChallenge", "/chest");
    check.operator()<Popup7daygoal>("Popup7daygoal", "/c100");
    check.operator()<Popup7daylogin>("Popup7daylogin", "/day1");
}

TEST_F(EventPopups, EachGoalBoxPaysItsOwnContents) {
    // More than the 1000 of the highest box, so the bar is full and the boxes below can all be
    // claimed.
    Me().mWeekEvent->mPoint = 1240;
    Open<Popup7daygoal>();
    EXPECT_EQ(FillOf("Popup7daygoal"), 1);
    // The box of 800 is claimed before the smaller ones, so a claim must not depend on the order
    // or take the contents of another box.
    const std::pair<int, int> rubiesAtPoints[] = {{800, 500}, {100, 100}, {200, 150},
                                                  {300, 200}, {400, 300}, {500, 350}};
    for (const auto& [points, rubies] : rubiesAtPoints) {
        const std::string box = fmt::format("Popup7daygoal/c{}", points);
        const int before = Me().mRuby;
        EXPECT_EQ(TextOf(box), std::to_string(points));
        ClaimAt(box);
        EXPECT_EQ(Me().mRuby, before + rubies);
    }
    for (const auto& [points, gear] : {std::pair{600, 12}, {1000, 9}}) {
        const std::string box = fmt::format("Popup7daygoal/c{}", points);
        ClaimAt(box);
        EXPECT_TRUE(FindNode(box)->Find("claimed")->IsActive());
        // The box has been claimed by now, so this tap must pay nothing. The saved text is built
        // from the pair: for 600 points and gear 12 it is -12-4-0-0.
        Do(fmt::format("tap {}\nexpect no-panel PopupRewardMain\nexpect saved -{}-4-0-0", box, gear));
    }
}

TEST_F(EventPopups, TheLongCalendarOpensAtItsNewestDayFromTheFifteenth) {
    const auto scrolled = [] { return FindNode("Popup30daylogin/content")->AnchoredPosition().y; };
    auto& slots = Me().mMonthLogin->mStatus;
    // Indexes 0 to 13 are days 1 to 14, which must still open the calendar at its top.
    std::fill_n(slots.begin(), 14, RewardStatus::Claimable);
    Open<Popup30daylogin>();
    EXPECT_EQ(scrolled(), 0);
    Do("tap Popup30daylogin/day#1\ninclude tests/journeys/include/dismiss.drive");
    Do("tap Popup30daylogin/btnClose");

    // Index 14 is day 15. It moves the calendar down although its reward is already claimed.
    slots[14] = RewardStatus::Claimed;
    Open<Popup30daylogin>();
    EXPECT_GT(scrolled(), 0);
    Do("tap Popup30daylogin/btnClose");

    slots.fill(RewardStatus::Claimable);
    Open<Popup30daylogin>();
    ClaimAt("Popup30daylogin/day#28");
    Do("expect saved -11-4-0-0");
}

TEST_F(EventPopups, ACalendarShownWithoutTheServerTimePaysNothing) {
    // 700 seconds offline are longer than the ten minutes for which a fetched time is kept, so
    // both calendars open with the server time unknown.
    Do("online off\naway 700\nwait 1");
    Open<Popup7daylogin>();
    Do("tap Popup7daylogin/day1\nexpect text \"Claim failed\"\nexpect no-panel PopupRewardMain");
    Open<Popup30daylogin>();
    Do("tap Popup30daylogin/day#1\nexpect no-panel PopupRewardMain");
}

}  // namespace
}  // namespace game
