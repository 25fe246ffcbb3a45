/*
 * Tests the game with BUILD_VIDEO on: rewards without a video, the shop's prices and timed sale,
 * and recovery from an error in battle.
 */
#include "battle/core/core_game.h"
#include "device/device.h"
#include "framework/core/config.h"
#include "framework/native/ads_manager.h"
#include "framework/native/my_app.h"
#include "profile/user.h"
#include "support/game_test.h"

// This program's own definition of the flag; linking a second one would break the one-definition
// rule.
const bool game::Config::BUILD_VIDEO = true;

namespace game {
namespace {

class VideoBuild : public GameTest {
protected:
    void SetUp() override { StartAtHome(); }
    void TearDown() override {
        // Applies to every test here: no call to the phone may be left when it ends.
        EXPECT_TRUE(driver.GetDevice().TakeCalls().empty());
        GameTest::TearDown();
    }
};

TEST_F(VideoBuild, AVideoRewardsAtOnceAndWithoutAToast) {
    int rewards = 0;
    EXPECT_TRUE(AdsManager::Instance()->WatchVideo(nullptr, [&] { ++rewards; }));
    // No frame has run since WatchVideo, so the reward must come within the call.
    EXPECT_EQ(rewards, 1);
    Do("expect no-text \"No available video\"");
}

TEST_F(VideoBuild, TheShopHasItsOwnPricesAndSellsInTwoSeconds) {
    const int rubies = User::Instance()->mRuby;
    // The waits bracket the two seconds: still loading after 1.9, gone after 2.1.
    Do(R"(tap PopupTopBotBar/tabShop
          wait 0.5
          expect text 2,99$
          tap ScreenShop/btnStarter
          wait 1.9
          expect panel PopupSLoading
          wait 0.2
          expect no-panel PopupSLoading)");
    EXPECT_EQ(User::Instance()->mRuby, rubies + 300);
}

TEST_F(VideoBuild, ABattlesErrorIsShownAndThePlayerCanResume) {
    // The error is allowed before it is thrown, since an unexpected logged error fails the test.
    Do(R"(battle Traditional 1 1 CharacterFighter
          wait 2
          allow-error "out of luck")");
    CoreGame::Instance()->actionUpdate.Set([] { throw std::runtime_error("out of luck"); });
    Do(R"(until 1 PopUpError
          expect text "out of luck"
          wait 0.5
          tap PopUpError/btn
          wait 0.5
          expect no-panel PopUpError)");
    EXPECT_EQ(CoreGame::Instance()->statusGame, TypeStatusGame::Play);
}

}  // namespace
}  // namespace game
