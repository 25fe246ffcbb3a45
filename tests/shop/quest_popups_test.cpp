/*
 * Drives the quest, patrol and stamina popups from the home screen and compares what they show
 * with the profile behind them. Most tests write counters or end times straight into the profile,
 * let the popup redraw and then read labels, bars and buttons by their node paths. The refill
 * tests depend on the server clock: they set an end two seconds ahead and look at the button
 * before, during and after that second. The balances taken for granted, 123456 gold and 300
 * rubies, are in place once SetUp has run.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/menu.h"
#include "profile/events/achievement.h"
#include "profile/events/patrol.h"
#include "profile/events/quests.h"
#include "profile/progress/stamina.h"
#include "shop/rewards/slot_reward_element.h"
#include "support/home_test.h"

namespace game {
namespace {

using drive::screen::FindNode;

class QuestPopups : public HomeTest {
protected:
    void SetUp() override { Do("include tests/journeys/include/quester.drive"); }

    void OpenQuests(std::string_view tab) {
        Do(fmt::format("tap ScreenBattle/btDailyQuest\nwait 0.5\ntap PopupDailyquest/{}", tab));
    }

    // Runs a little way into this second of the server clock, so that its countdowns have been redrawn.
    void WaitIntoSecond(int64_t second) {
        // Waits for equality, so a second that has already passed fails after 3 seconds. The
        // second assertion catches a redraw wait that has slipped into the next second. A fatal
        // failure returns only from this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(driver.WaitUntil(3, [&] { return Me().ServerNow() == second; }));
        Do("wait 0.3");
        ASSERT_EQ(Me().ServerNow(), second);
    }
};

TEST_F(QuestPopups, EachBubbleShowsItsChestAndTheBarCountsTheOpenedOnes) {
    const auto bubbles = [] {
        List<std::string> shown;
        // Chests are numbered from 1. Amounts within a chest are joined by a plus and chests by a
        // space, so a first chest with "2K" and "1" begins the line with "2K+1".
        for (int box = 1; box <= QuestBoard::kBoxes; ++box) {
            List<std::string> amounts;
            const Node& chest = *FindNode(fmt::format("PopupDailyquest/chest#{}", box));
            for (const auto& slot : chest.GetAllInChildren<SlotRewardElement>())
                amounts.push_back(slot->countTxt->text);
            shown.push_back(Join(amounts, "+"));
        }
        return Join(shown, " ");
    };
    const auto fill = [] { return FindNode("PopupDailyquest/fill")->Get<Image>()->fillAmount; };

    OpenQuests("tabDaily");
    // Bare and short: 2700 and 4050 gold read "2K" and "4K".
    EXPECT_EQ(bubbles(), "2K+1 20+2K 4K+3 30+10 50+1");
    EXPECT_EQ(fill(), 1);
    Do("tap PopupDailyquest/tabWeekly");
    EXPECT_EQ(bubbles(), "20K+5 50+10 50K+3 150+15 300+1");
    // Half is exact in binary, so plain equality is enough for the bar.
    EXPECT_EQ(fill(), 0.5f);
}

TEST_F(QuestPopups, AnAchievementBarShowsItsCounterAgainstItsTargetAlsoPastItsLastStep) {
    using Type = Achievement::TypeAchiement;
    // Level and counter go into the profile; progress and fill are what the row must then show. A
    // counter past its target keeps its full number in the label while the bar stops at 1, as
    // 25000 of 20000 does. The gold row lies just below the largest 32-bit int, 2147483647, so
    // arithmetic that adds to or multiplies the counter in that type would overflow, and it also
    // gives the longest label.
    const struct {
        const char* row;
        Type type;
        int level, counter;
        std::string progress;
        float fill;
    } kRows[]{
        {"kills", Type::Enemy, 0, 25000, "25000/20000", 1},
        {"stamina", Type::Stamina, 0, 50, "50/100", 0.5f},
        {"gold", Type::Gold, 0, 2147480000, "2147480000/100000", 1},
        // Its ladder ends at level 6; no item is rarer than the sixth band that it would ask for next.
        {"rarity", Type::OwnEq, 6, 0, "0/6", 0},
    };
    Achievement& achieved = *Me().mAchiement;
    for (const auto& row : kRows) {
        achieved.mCurrLvs[ToInt(row.type)] = row.level;
        achieved.mNumbers[ToInt(row.type)] = row.counter;
    }
    // Opened only after the profile is filled, so the rows are drawn from these numbers.
    OpenQuests("tabAchievements");
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.row);
        const Node& bar = *FindNode(fmt::format("PopupDailyquest/{}", row.row))->Find("progress");
        EXPECT_EQ(bar.Find("label")->Get<Label>()->PlainText(), row.progress);
        EXPECT_FALSE(bar.Find("label")->Get<Label>()->Overflows());
        EXPECT_EQ(bar.Find("fill")->Get<Image>()->fillAmount, row.fill);
    }
}

TEST_F(QuestPopups, AClosingPopupTakesNoClaimAndOpensWholeAgain) {
    const struct {
        const char* open;
        const char* popup;
        const char* claim;
    } kPopups[]{{"PopupTopBotBar/btnStamina", "PopupStamina", "mBtRuby"},
                {"ScreenBattle/btDailyQuest", "PopupDailyquest", "btClaimAll"},
                {"ScreenBattle/btPatrol", "PopupAFK", "bt"},
                {"PopupAFK/btnQuickEarn", "PopupAFKquick", "btClaim"}};
    // The order of the rows matters: the last one is opened by a button inside PopupAFK, which the
    // row before it has left on screen.
    for (const auto& [open, popup, claim] : kPopups) {
        SCOPED_TRACE(popup);
        Do(fmt::format("tap {0}\nwait 0.5\ntap {1}/btnClose", open, popup));
        // Clicks the button object itself, right after the close tap and before the second in
        // which the popup has to vanish.
        FindNode(fmt::format("{}/{}", popup, claim))->Get<Button>()->Click();
        Do(fmt::format("wait 1\nexpect no-panel {1}\ntap {0}\nwait 0.6", open, popup));
        const Node& frame = *FindNode(fmt::format("{}/mainFrame", popup));
        // A frame still shrunk or turned from its closing would show here on the second opening.
        EXPECT_EQ(frame.Scale().x, 1);
        EXPECT_EQ(frame.LocalRotation(), 0);
        // The patrol's popup stays for the quick claim's.
        if (!std::string_view(popup).starts_with("PopupAFK")) PopupUI::Instance()->Back();
    }
    // A claim that got through, such as the ruby refill, would have moved a balance.
    EXPECT_EQ(Me().mGold, 123456);
    EXPECT_EQ(Me().mRuby, 300);
}

TEST_F(QuestPopups, PlayWithoutStaminaOffersARefillThatPaysWhatItsLabelsSay) {
    // Too little for a battle, so Play brings up PopupStamina instead.
    Me().mStamina->mCurrStamina = 4;
    Me().mStamina->mTimeRevival = Me().ServerNow();
    Do("tap ScreenBattle/btnPlay\nwait 0.5\ntap PopupStamina/mBtRuby");
    // Labels are compared with what really changed in the profile, not with fixed prices, so a new
    // price needs no edit here as long as label and payment agree.
    EXPECT_EQ(TextOf("PopupStamina/mBtRuby"), std::to_string(300 - Me().mRuby));
    EXPECT_EQ(TextOf("PopupStamina/amount"), fmt::format("+{}", Me().mStamina->mCurrStamina - 4));
    Do("tap PopupStamina/mBtVd\nwait 0.5");
    // The ruby refill has raised 4 to 19, so the video's share is counted from 19.
    EXPECT_EQ(TextOf("PopupStamina/amount#2"), fmt::format("+{}", Me().mStamina->mCurrStamina - 19));

    Do("tap PopupStamina/btnClose\nwait 0.5\ntap ScreenBattle/btPatrol\nwait 0.5");
    Do("tap PopupAFK/btnQuickEarn\nwait 0.5\ntap PopupAFKquick/btClaim");
    // The video's 5 brought it to 24; what is missing from that now is the price of the quick
    // claim.
    EXPECT_EQ(TextOf("PopupAFKquick/cost"), std::to_string(24 - Me().mStamina->mCurrStamina));
}

TEST_F(QuestPopups, AnOpenRubyRefillStaysLockedThroughTheDaysLastSecondAndOpensOneSecondAfter) {
    Stamina& stamina = *Me().mStamina;
    const auto open = [] { return FindNode("PopupStamina/mBtRuby")->Get<Button>()->interactable; };
    // Two seconds leave room to open the popup and see it locked before the last second begins.
    const int64_t end = Me().ServerNow() + 2;
    // Three refills use up the day, as the attempts of 0 below show.
    stamina.mCountRuby = 3;
    stamina.mEndTimeRuby = end;
    Do("tap PopupTopBotBar/btnStamina\nwait 0.5");
    EXPECT_FALSE(open());
    ASSERT_NO_FATAL_FAILURE(WaitIntoSecond(end));
    // The end second itself still belongs to the old day: the countdown reads zero, yet the button
    // opens only at end + 1.
    EXPECT_FALSE(open());
    EXPECT_EQ(TextOf("PopupStamina/countdown"), "00:00:00");
    EXPECT_EQ(TextOf("PopupStamina/attempts"), "Remaining attempts 0");
    ASSERT_TRUE(driver.WaitUntil(2, [&] { return Me().ServerNow() == end + 1; }));
    Do("wait 0.3\nexpect text \"Remaining attempts 3\"");
    EXPECT_TRUE(open());
    // The new day also clears the count in the profile, not just the label.
    EXPECT_EQ(stamina.mCountRuby, 0);
    Do("tap PopupStamina/btnClose\nwait 0.6");

    // Shown in that last second, the popup finds the new day already.
    stamina.mCountRuby = 3;
    // The end is the present second, at which the popup that was already open above still kept its
    // lock; a fresh one starts unlocked.
    stamina.mEndTimeRuby = Me().ServerNow();
    Do("tap PopupTopBotBar/btnStamina\nwait 0.1");
    EXPECT_TRUE(open());
}

// The wait between two videos, and the one after the day's third, which ends with the day and its count.
TEST_F(QuestPopups, AVideoRefillStaysLockedWhileItsCountdownReadsZeroAndOpensOneSecondAfter) {
    Stamina& stamina = *Me().mStamina;
    const auto open = [] { return FindNode("PopupStamina/mBtVd")->Get<Button>()->interactable; };
    // After one video only the short wait ends, and the attempts stay at 3 - 1 = 2. After three,
    // the wait and the day end together, so the count starts over and 3 are left.
    const struct {
        int taken;
        bool endsTheDay;
        const char *whileLocked, *afterwards;
    } cases[] = {
        {1, false, "Remaining attempts 2", "Remaining attempts 2"},
        {3, true, "Remaining attempts 0", "Remaining attempts 3"},
    };
    for (const auto& [taken, endsTheDay, whileLocked, afterwards] : cases) {
        SCOPED_TRACE(taken);
        const int64_t end = Me().ServerNow() + 2;
        stamina.mCountVideo = taken;
        stamina.mEndVideo = end;
        // An hour more keeps the day's end out of the first case.
        stamina.mEndTimeVideo = endsTheDay ? end : end + 3600;
        Do("tap PopupTopBotBar/btnStamina\nwait 0.5");
        EXPECT_FALSE(open());
        ASSERT_NO_FATAL_FAILURE(WaitIntoSecond(end));
        EXPECT_FALSE(open());
        EXPECT_EQ(TextOf("PopupStamina/countdown#2"), "00:00:00");
        EXPECT_EQ(TextOf("PopupStamina/attempts#2"), whileLocked);
        ASSERT_NO_FATAL_FAILURE(WaitIntoSecond(end + 1));
        EXPECT_TRUE(open());
        EXPECT_EQ(TextOf("PopupStamina/countdown#2"), "");
        EXPECT_EQ(TextOf("PopupStamina/attempts#2"), afterwards);
        // Closed before the next case writes its values, so each case starts with a newly opened
        // popup.
        Do("tap PopupStamina/btnClose\nwait 0.6");
    }

    // Shown in that last second, the popup finds the offer open already.
    stamina.mEndVideo = Me().ServerNow();
    Do("tap PopupTopBotBar/btnStamina\nwait 0.1");
    EXPECT_TRUE(open());
}

TEST_F(QuestPopups, OnlyALaterVideoOfTheDayWaitsForTheLast) {
    Patrol& patrol = *Me().mPatrol;
    Do("tap ScreenBattle/btPatrol\nwait 0.5\ntap PopupAFK/btnQuickEarn\nwait 0.5");
    patrol.mTimeWaitAds = Me().ServerNow();
    // mNumAds counts down: one less than the daily number means that one video has been taken, and
    // the wait from mTimeWaitAds applies.
    patrol.mNumAds = Patrol::kQuickClaimsPerDay - 1;
    Do("wait 0.3\nexpect text 05:0");
    EXPECT_FALSE(FindNode("PopupAFKquick/btAds")->Get<Button>()->interactable);
    // The day's first.
    patrol.mNumAds = Patrol::kQuickClaimsPerDay;
    Do("wait 0.3\nexpect text \"Watch ADS\"");
    EXPECT_TRUE(FindNode("PopupAFKquick/btAds")->Get<Button>()->interactable);
}

}  // namespace
}  // namespace game
