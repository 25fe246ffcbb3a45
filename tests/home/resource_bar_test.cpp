/*
 * Checks what the resource bar shows for gold and stamina against the profile. Stamina is worked
 * out from mTimeRevival and the server clock. A change of the profile reaches the bar through
 * OnResChanged, while ForceUpdateRes makes it take the current values at once. Whether a change is
 * a rise, which waits, or a drop, which does not, depends on the value at which the counter last
 * came to rest.
 */
#include "framework/core/events.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/progress/stamina.h"
#include "support/home_test.h"

namespace game {
namespace {

class ResourceBar : public HomeTest {
protected:
    static PopupTopBotBar& Bar() { return *MainMenuController::Instance()->pop; }
    static std::string Gold() { return TextOf("PopupTopBotBar/gold"); }
    static std::string Energy() { return TextOf("PopupTopBotBar/btnStamina"); }
    static std::string Countdown() { return TextOf("PopupTopBotBar/tTime"); }

    static void SetGold(int gold) {
        Me().mGold = gold;
        EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
    }

    // To the frame in which the clock's second changes, so that the next 0.9 s lie within one.
    void WaitForNextSecond() {
        const int64_t second = Me().ServerNow();
        driver.WaitUntil(2, [second] { return Me().ServerNow() != second; });
    }
};

TEST_F(ResourceBar, StaminaCatchesUpOnTheTimeAway) {
    struct Case {
        int stamina;
        int secondsAgo;
        std::string shown;
        std::string countdown;
        // Where the count to the next point then starts: whole points are taken off the time away.
        int countedFromAgo;
    };
    // A point takes 1200 s, and the first needs more than that: 1200 gives none, 1201 gives one
    // with 1 s over. 11400 s give 9 points with 600 s over, so 10:00 remain. 43300 s would give
    // 36, but the count stops at 30 and starts afresh from now. Above 30 nothing moves, and a time
    // in the future becomes now.
    const Case cases[] = {
        {29, 1200, "29/30", "00:00", 1200}, {29, 1201, "30/30", "", 1},  {10, 10800, "19/30", "20:00", 0},
        {10, 11400, "19/30", "10:00", 600}, {25, 43300, "30/30", "", 0}, {35, 5000, "35/30", "", 5000},
        {10, -5000, "10/30", "20:00", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} stamina, {} s ago", each.stamina, each.secondsAgo));
        // Otherwise the second could turn during the 0.6 s wait and put the countdown and the time
        // away one off.
        WaitForNextSecond();
        Me().mStamina->mCurrStamina = each.stamina;
        Me().mStamina->mTimeRevival = Me().ServerNow() - each.secondsAgo;
        Bar().ForceUpdateRes();
        driver.Wait(0.6f);
        EXPECT_EQ(Energy(), each.shown);
        EXPECT_EQ(Countdown(), each.countdown);
        EXPECT_EQ(Me().ServerNow() - Me().mStamina->mTimeRevival, each.countedFromAgo);
    }
}

TEST_F(ResourceBar, StaminaWaitsForTheServerTimeAndTheBarKeepsAskingForIt) {
    Me().mStamina->mCurrStamina = 10;
    Me().mStamina->mTimeRevival = Me().ServerNow();
    // 2500 s are worth two points, held back until the server time is known: 10 and no countdown
    // while offline, 12 afterwards.
    Do("online off\nrestart\naway 2500\nwait 6");
    EXPECT_EQ(Energy(), "10/30");
    EXPECT_EQ(Countdown(), "...");

    Do("online on\nwait 3");
    EXPECT_EQ(Energy(), "12/30");

    // Regeneration has moved the counter's resting value, or this drop would pass for a rise.
    Me().mStamina->mCurrStamina = 11;
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
    EXPECT_EQ(Energy(), "11/30");
}

TEST_F(ResourceBar, ARiseWaitsForItsFlyInButADropShowsAtOnce) {
    SetGold(900);
    // The rise has been announced, yet the bar holds 0 until CallGetGold. It then counts up, so a
    // value short of 900 is seen first.
    EXPECT_EQ(Gold(), "0");
    Bar().CallGetGold();
    ASSERT_TRUE(driver.WaitUntil(1.5f, [] { return Gold() != "0"; }));
    EXPECT_NE(Gold(), "900");
    driver.Wait(1.1f);
    EXPECT_EQ(Gold(), "900");
    SetGold(400);
    EXPECT_EQ(Gold(), "400");

    Me().mGold = 5000;
    // Brings the counter to rest at 5000. Against the 400 shown before, 3000 would be a rise and
    // wait for its fly-in.
    Bar().ForceUpdateRes();
    SetGold(3000);
    EXPECT_EQ(Gold(), "3.0K");
}

}  // namespace
}  // namespace game
