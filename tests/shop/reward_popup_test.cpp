/*
 * Claims reward bundles and follows them through the popup's slots, the goal and achievement
 * counters, and the balances on the top bar. Amounts reads the slots on screen, so a test can tell
 * a slot that was kept, added or left over. One test claims during a battle, and the last checks
 * the short number text without a home screen.
 */
#include "battle/core/core_game.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "profile/events/achievement.h"
#include "profile/events/week_event.h"
#include "shop/rewards/slot_reward_element.h"
#include "support/home_test.h"

namespace game {
namespace {

class RewardPopup : public HomeTest {
protected:
    // The slots' amounts in order; "-" for a slot that shows none.
    static std::string Amounts() {
        List<std::string> amounts;
        for (const auto& slot : FindAll<SlotRewardElement>()) {
            amounts.push_back(slot->countTxt->IsActive() ? slot->countTxt->text : "-");
        }
        return Join(amounts, " ");
    }
};

TEST_F(RewardPopup, ShowsAGrantCountsItAndFliesItHome) {
    RewardBundle()
        .Add(RewardId::Gold, 10000)
        .AddGear(6, 2)
        .Add(RewardId::Ruby, 300)
        .Add(RewardId::HatDesign, 20)
        .Claim();
    // The slots do not follow the order of the Add calls: the gear was added second, but comes
    // last and shows no amount.
    EXPECT_EQ(Amounts(), "10.0K 300 20 -");
    EXPECT_EQ(Me().mWeekEvent->mNumbers[ToInt(WeekEvent::TypeWeekEvent::Ruby2)], 300);
    EXPECT_EQ(Me().mAchiement->mNumbers[ToInt(Achievement::TypeAchiement::Gold)], 10000);

    Do("wait 0.5\ntouch 540 300\nwait 0.6\nexpect panel PopupRewardMain");
    // The profile has the gold already, but the bar keeps the old balance until the popup has
    // gone.
    EXPECT_EQ(TextOf("PopupTopBotBar/gold"), "0");
    Do("touch 540 300\ntouch 540 300\nwait 3\nexpect no-panel PopupRewardMain");
    EXPECT_EQ(TextOf("PopupTopBotBar/gold"), "10.0K");
    EXPECT_EQ(TextOf("PopupTopBotBar/btnRuby"), "300");
    EXPECT_EQ(Me().mGold, 10000);

    RewardBundle().Add(RewardId::Stamina, 5).Claim();
    driver.Frame();
    // A claim made after the popup has closed shows just its own slot.
    EXPECT_EQ(Amounts(), "5");
}

TEST_F(RewardPopup, KeepsItsSlotsUnderAnotherPopupAndThroughASecondGrant) {
    RewardBundle().Add(RewardId::Gold, 70).Claim();
    PopupUI::Instance()->Show<PopUpSetting>()->Close();
    RewardBundle().Add(RewardId::GoldKey, 1).Claim();
    driver.Wait(1);
    // The second grant joins the first in the open popup instead of replacing it.
    EXPECT_EQ(Amounts(), "70 1");
}

TEST_F(RewardPopup, ARewardTakenInBattleResumesIt) {
    Do("battle Traditional 1 1 CharacterFighter");
    // Paused by hand, so that Play at the end shows that closing the reward resumed the battle.
    CoreGame::Instance()->PauseGame();
    RewardBundle().AddDesignPieces(3).Claim(RewardBundle::Place::Battle);
    Do("wait 1.1\ntouch 540 300\nwait 0.5\nexpect no-panel PopupPause");
    EXPECT_EQ(CoreGame::Instance()->statusGame, TypeStatusGame::Play);
}

// A number is shortened only if two decimals hold it exactly: 1950 becomes 1.95K, while 2925 would
// need 2.925K and stays as it is.
TEST(PrizeLabels, LoseNoDigit) {
    const std::pair<int, const char*> kCases[]{{999, "999"},   {1000, "1K"},    {1950, "1.95K"},
                                               {2925, "2925"}, {8050, "8.05K"}, {500000, "500K"}};
    for (const auto& [amount, text] : kCases)
        EXPECT_EQ(ExactShortText(amount), text);
}

}  // namespace
}  // namespace game
