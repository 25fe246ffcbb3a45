/*
 * Plays through the loading screen, the settings and the consent panel with scripted waits and
 * taps. The tests start at home, open a screen directly, and then check what it shows at given
 * moments and what is left in the preferences or the active scene.
 */
#include "engine/io/storage.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"
#include "support/game_test.h"

namespace game {
namespace {

using LoadingScreen = GameTest;
using Settings = GameTest;
using Consent = GameTest;

TEST_F(LoadingScreen, IdlesFillsCompletesOnceInTheNewSceneAndHides) {
    StartAtHome();
    // Turns false once the old scene's layer is destroyed, which the callback uses to tell that it
    // runs in the new scene.
    const Ref<PopupUI> oldLayer = PopupUI::Instance();
    int completions = 0;
    // Replaced by the second request. Were both callbacks run, completions would end at 101 and
    // not 1.
    PopUpLoading::Instance()->LoadScence(kHomeScene, [&] { completions += 100; });
    PopUpLoading::Instance()->LoadScence(kHomeScene, [&] {
        ++completions;
        EXPECT_FALSE(oldLayer);
        EXPECT_TRUE(PopupUI::Instance());
    });
    // The bar still stands at 0% after 1.9 and has reached 10% at 2.51.
    Do(R"(wait 1.9
          expect text 0%
          expect node PopUpLoading/hero2
          expect no-node PopUpLoading/hero1
          wait 0.61
          expect text 10%)");
    ASSERT_TRUE(driver.WaitUntil(1, [&] { return completions > 0; }));
    // Brackets the moment of hiding: between 0.45 and 0.55 after the completion was seen.
    driver.Wait(0.45f);
    EXPECT_TRUE(PopUpLoading::Instance()->IsActive());
    driver.Wait(0.1f);
    EXPECT_FALSE(PopUpLoading::Instance()->IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(Settings, TheSwitchesOutlastARestart) {
    StartAtHome();
    PopupUI::Instance()->Show<PopUpSetting>();
    // No lookOff at first means that all switches are on; no lookOn after three taps means that
    // all are off.
    Do(R"(wait 0.5
          expect no-node PopUpSetting/lookOff
          tap PopUpSetting/btnMusic
          tap PopUpSetting/btnSound
          tap PopUpSetting/btnVib
          expect no-node PopUpSetting/lookOn
          tap PopUpSetting/btnClose
          expect no-panel PopUpSetting
          restart)");
    EXPECT_EQ(SoundManager::Instance()->BackgroundMusicEnable(), 0);
    EXPECT_EQ(SoundManager::Instance()->SoundEffectEnable(), 0);
    // The default of 1 makes a missing key fail, so the 0 must have been stored.
    EXPECT_EQ(Prefs::GetInt("key_vibration_x", 1), 0);
}

TEST_F(Settings, TheLanguageSwitchReloadsHomeWithTheSettingsOpen) {
    StartAtHome();
    PopupUI::Instance()->Show<PopUpSetting>();
    // Each tap reloads the scene, hence the long waits. The label Vibration vanishes with the
    // first switch and returns with the second.
    Do(R"(wait 0.5
          tap PopUpSetting/btnLanguage
          wait 4
          expect panel PopUpSetting
          expect text "Tiếng Việt"
          expect no-text Vibration
          expect-texts-fit
          tap PopUpSetting/btnLanguage
          wait 4
          expect text Vibration)");
}

TEST_F(Consent, IsRecordedAndLeadsToTheFirstBattle) {
    StartAtHome();
    // Takes back any consent already stored, so that the 1 below can come only from the tap.
    Prefs::SetInt("key_policy_x", 0);
    PopupUI::Instance()->Show<PopUpPolicy>();
    Do(R"(wait 0.5
          expect-texts-fit
          tap PopUpPolicy/btnAccept
          expect panel PopUpPolicy
          wait 0.15
          expect no-panel PopUpPolicy)");
    EXPECT_EQ(Prefs::GetInt("key_policy_x"), 1);
    EXPECT_TRUE(driver.WaitUntil(4, [] { return SceneManager::ActiveScene() == "GamePlay"; }));
}

}  // namespace
}  // namespace game
