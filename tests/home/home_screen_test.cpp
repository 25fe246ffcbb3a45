/*
 * Drives the home screen by scripted taps and drags, then compares the profile, the CoreGame
 * statics and the recorded calls with what those taps should have caused. A test writes profile
 * fields through Me(), lets the screen take them up by ComeHome, a restart or a refresh event, and
 * reads texts, nodes or the saved text back. What feeds an entry popup has to be written before
 * the home is entered, because the popups are chosen on the way in. Chapters and maps count from 0
 * in the profile and from 1 in CoreGame and on the screen.
 */
#include "battle/core/core_game.h"
#include "framework/core/events.h"
#include "home/main/bottom_bar.h"
#include "home/main/main_menu_controller.h"
#include "profile/challenges/challenges.h"
#include "profile/events/login_calendars.h"
#include "profile/events/quests.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/piggy.h"
#include "profile/progress/stamina.h"
#include "support/home_test.h"

namespace game {
namespace {

class HomeScreen : public HomeTest {
protected:
    // Only the selected tab shows its label.
    std::string SelectedTab() {
        // Gives a tab change time to finish. Labels are joined, so two selected tabs would give a
        // string such as "ShopBattle" and fail the comparison, and none gives an empty one.
        driver.Wait(0.3f);
        std::string labels;
        for (const auto& tab : FindAll<BottomTabElement>()) {
            if (tab->node->Child(1).IsActive()) labels += tab->node->Child(1).Get<Label>()->text;
        }
        return labels;
    }
};

TEST_F(HomeScreen, PlayPaysOnceAndStartsTheCurrentMap) {
    // A start costs 5, so two paid starts would leave 0 and one leaves the 5 expected below. With
    // mTimeRevival at now, regeneration adds no point on the way.
    Me().mStamina->mCurrStamina = 10;
    Me().mStamina->mTimeRevival = Me().ServerNow();
    Me().mGamePrg->mMaxMap = Me().mGamePrg->mCurrMap = 2;
    CallsWith("");
    // Read once, before the first touch: both touches must land on the same spot even if the first
    // already changes the screen.
    const Vec2 play = drive::screen::FindNode("ScreenBattle/btnPlay")->Position();
    driver.Touch(play);
    driver.Touch(play);
    Do("until 5 ScreenGameplay");

    EXPECT_EQ(Me().mStamina->mCurrStamina, 5);
    EXPECT_EQ(CoreGame::typeChallenge, TypeChallenge::Traditional);
    // mCurrMap 2 counts from 0, so it is map 3 of chapter 1 here and 1_3 in the call.
    EXPECT_EQ(std::pair(CoreGame::chapterGame, CoreGame::levelGame), std::pair(1, 3));
    EXPECT_TRUE(Me().mDailyQuest->mSttQuest[ToInt(DailyQuest::TypeDailyQuest::Traditional)]);
    EXPECT_EQ(CallsWith("dunmarrow_location_start=PvE-dunmarrow_start_at=1_3"), 1);
}

TEST_F(HomeScreen, ARefusedPlayChangesNothing) {
    Do(R"(
        online off
        restart
        wait 6
        tap ScreenBattle/btnPlay
        expect text "Please connect"
    )");
    EXPECT_EQ(Me().mStamina->mCurrStamina, 30);

    // One short of the 5 that a start costs.
    Me().mStamina->mCurrStamina = 4;
    Do("tap ScreenBattle/btnPlay\nwait 3\nexpect panel ScreenBattle");
    EXPECT_EQ(Me().mStamina->mCurrStamina, 4);
}

TEST_F(HomeScreen, LockedTabsSayWhyAndSwipesCountPastThem) {
    Do("tap PopupTopBotBar/tabEvolve\nexpect text \"Reach level 2\"");
    Do("tap PopupTopBotBar/tabChallenge\nexpect text \"Pass map 1-1\"");
    EXPECT_EQ(SelectedTab(), "Battle");

    // The first swipe lands on a locked tab, so Battle stays selected, but it still counts: the
    // second goes on from there and reaches Shop.
    Do("drag 300 700 800 720 0.2");
    EXPECT_EQ(SelectedTab(), "Battle");
    Do("drag 300 700 800 720 0.2");
    EXPECT_EQ(SelectedTab(), "Shop");
    Do("tap PopupTopBotBar/tabBattle");
    EXPECT_EQ(SelectedTab(), "Battle");
}

TEST_F(HomeScreen, OnlyTheFirstHomeAfterAChallengeOpensOnItsTab) {
    // The first entry uses the page up. The second falls back to Battle although nothing here sets
    // it again.
    BottomBarController::page = BottomBarController::PageType::Challenge;
    ComeHome();
    EXPECT_EQ(SelectedTab(), "Challenge");
    ComeHome();
    EXPECT_EQ(SelectedTab(), "Battle");
}

TEST_F(HomeScreen, TheEntryChainOpensWhatTheLastBattleUnlocked) {
    Do("expect no-node ScreenBattle/btPatrol\nexpect no-node ScreenBattle/btDailyClg");
    Me().AddExp(500);
    // With mLevelRw equal to mLevel no level-up reward is pending, so the unlock popups are the
    // first to show.
    Me().mLevelRw = Me().mLevel;
    // 1 stands for an unlock that has not been announced: unlockedChallenge() is still false, and
    // after the chain the value is 2.
    Me().mFeatureM1 = 1;
    EXPECT_FALSE(MainMenuController::unlockedChallenge());

    ComeHome();
    // The order is part of the check: a touch closes one popup, and 0.3 s later the next must show
    // its text.
    for (const std::string name : {"Evolve", "Treasure Chest", "Challenge", "Daily Challenge"}) {
        EXPECT_EQ(TextOf("PopupUnlockFeature/txtDescription"), name + " is unlocked");
        Do("expect-texts-fit\ntouch 540 1550\nwait 0.3");
    }
    Do("expect no-panel PopupUnlockFeature");
    Do("expect node ScreenBattle/btPatrol\nexpect node ScreenBattle/btDailyClg\nexpect-texts-fit");
    // Each button is called as its announcement called it.
    EXPECT_EQ(TextOf("ScreenBattle/btPatrol"), "Treasure Chest");
    EXPECT_EQ(TextOf("ScreenBattle/btDailyClg"), "Daily Challenge");
    Do("restart");
    EXPECT_EQ((List<int>{Me().mFeatureSt, Me().mFeatureLv, Me().mFeatureM1}), (List<int>{0, 0, 2}));
}

TEST_F(HomeScreen, EachUnclaimedLevelIsAnnouncedAndPaidOnce) {
    // Levels 2 and 3 are both unclaimed, so the popup runs twice and pays 100 rubies each time: 0,
    // then 100, then 200 in the save.
    Me().mLevel = 3;
    Me().mRuby = 0;
    MainMenuController::Instance()->CallLevelUpCaseFromOther();
    Do("wait 0.3\ntouch 540 960\nwait 0.9");
    EXPECT_EQ(TextOf("PopupLevelup/levelTxt"), "Level 2") << "a tap in the first second closed it";

    // The second touch comes while level 2 gives way to level 3. It must neither skip level 3 nor
    // pay again, so mRuby is 100 and not 200.
    Do("touch 540 960\ntouch 540 960\nwait 1.5");
    EXPECT_EQ(TextOf("PopupLevelup/levelTxt"), "Level 3");
    EXPECT_EQ(Me().mRuby, 100);

    // The two levels also add 20 stamina to a full 30, and a reward may pass the maximum.
    Do(R"(
        expect-texts-fit
        touch 540 960
        wait 4
        expect no-panel PopupLevelup
        expect text 50/30
        expect saved "\"ruby\":200,"
        expect saved "\"lvrw\":3,"
    )");
}

TEST_F(HomeScreen, ThePiggyBankOpensByItselfOncePerTierAndNotBeforeThePatrolTutorial) {
    Piggy& piggy = *Me().mPiggy;
    // Due because mIndex 1 is above mPreShow 0. Showing the popup raises mPreShow to 1, hence
    // three ones in the saved 1=1=1=5.
    piggy = {.mActive = 1, .mIndex = 1, .mPreShow = 0, .mNumMap = 5};
    ComeHome();
    Do(R"(
        expect panel PopupPiggyBank
        tap PopupPiggyBank/btnClose
        wait 0.5
        expect saved "\"piggy\":\"1=1=1=5\""
    )");
    ComeHome();
    Do("expect no-panel PopupPiggyBank");

    // A new tier, on the home entry after the first account level-up.
    piggy.mIndex = 2;
    piggy.mNumMap = 7;
    Me().AddExp(500);
    Me().mLevelRw = Me().mLevel;
    ComeHome();
    Do("touch 540 1550\nwait 0.3\ntouch 540 1550\nwait 0.5\nexpect no-panel PopupUnlockFeature");
    Do("expect no-panel PopupPiggyBank");
    // Still 1 while mIndex is 2, so the new tier stays due for a later home entry.
    EXPECT_EQ(piggy.mPreShow, 1);
}

TEST_F(HomeScreen, BadgesFollowTheirRefreshEvents) {
    Do("expect node ScreenBattle/nNoti7Login");
    Me().mWeekLogin->mStatus[0] = WeekLogin::DayStatus::Claimed;
    GM_GlobalEvent::On7login();
    Do("expect no-node ScreenBattle/nNoti7Login");

    // A claimable chest is not enough for the badge: the same event brings it up only after
    // mFeatureM1 is 2.
    Me().mChallenge->mLsItem[0].mStatusRw[0] = ClaimStatus::Claimable;
    GM_GlobalEvent::OnChallenge();
    Do("expect no-node PopupTopBotBar/nChallenge");
    Me().mFeatureM1 = 2;
    GM_GlobalEvent::OnChallenge();
    Do("expect node PopupTopBotBar/nChallenge");
}

}  // namespace
}  // namespace game
