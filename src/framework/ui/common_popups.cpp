/*
 * Handles the popups for settings, for consent to the terms, and for a battle's error. In the
 * settings popup a press changes the setting at its source, then every switch is redrawn from the
 * settings, so the popup keeps no copy of its own. Accepting the terms stores the consent and goes
 * straight into the tutorial battle.
 */
#include "framework/ui/common_popups.h"

#include "battle/core/core_game.h"
#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/config.h"
#include "framework/core/text_utils.h"
#include "framework/native/analytics.h"
#include "framework/native/device_services.h"
#include "framework/native/my_app.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"
#include "profile/user.h"

namespace game {

namespace {

// The button needs two children: the first is the look for "on", the second for "off", and exactly
// one of them is active afterwards.
void ShowSwitch(const Node& button, bool on) {
    button.Child(0).SetActive(on);
    button.Child(1).SetActive(!on);
}

// Vibration counts as on until a choice has been stored.
int VibrationSetting() {
    return Prefs::GetInt(Config::KEY_VIBRATION, 1);
}

}  // namespace

REGISTER_COMPONENT(PopUpSetting);

void PopUpSetting::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(btnMusic_, btnSound_, btnVib_, btnLanguage_);
    HANDLER(OnMusic);
    HANDLER(OnSound);
    HANDLER(OnVibration);
    HANDLER(OnLanguage);
}

void PopUpSetting::Show() {
    Panel::Show();
    Apply();
}

void PopUpSetting::Apply() {
    const SoundManager& sound = *SoundManager::Instance();
    ShowSwitch(*btnMusic_, sound.BackgroundMusicEnable());
    ShowSwitch(*btnSound_, sound.SoundEffectEnable());
    ShowSwitch(*btnVib_, VibrationSetting() == 1);
    ShowSwitch(*btnLanguage_, User::Instance()->mLanguage == kEnglish);
}

void PopUpSetting::OnMusic() {
    SoundManager::Instance()->ToggleBackgroundMusic();
    Apply();
}

void PopUpSetting::OnSound() {
    SoundManager::Instance()->ToggleSoundEffect();
    Apply();
}

void PopUpSetting::OnVibration() {
    // Swaps 1 and 0. With nothing stored yet the setting reads as 1, so the first press stores 0.
    Prefs::SetInt(Config::KEY_VIBRATION, 1 - VibrationSetting());
    Prefs::Save();
    Apply();
}

// Screens fetch their texts when they are filled, so the whole of home is built anew.
void PopUpSetting::OnLanguage() {
    User& user = *User::Instance();
    user.mLanguage = user.mLanguage == kEnglish ? kVietnamese : kEnglish;
    user.SaveData();
    // The popup layer is looked up inside the callback because every scene has its own; one
    // fetched here would belong to the scene being left.
    PopUpLoading::Instance()->LoadScence(kHomeScene,
                                         [] { PopupUI::Instance()->Show<PopUpSetting>(ShowType::NotHide); });
}

REGISTER_COMPONENT(PopUpPolicy);

void PopUpPolicy::Describe(Fields& fields) {
    Panel::Describe(fields);
    HANDLER(OpenLinkClick);
    HANDLER(OnAcceptClick);
}

void PopUpPolicy::OpenLinkClick(int index) {
    // Any index other than 0 opens the terms.
    GameHelper::OpenUrl(index == 0 ? Config::LINK_POLICY : Config::LINK_TERMS);
}

void PopUpPolicy::OnAcceptClick() {
    MyApp::Instance()->isPolicy = true;
    // Stored and flushed before the battle scene starts to load.
    Prefs::SetInt(Config::KEY_POLICY, 1);
    Prefs::Save();
    Close();
    StartTutorialBattle();
}

void PopUpPolicy::StartTutorialBattle() {
    GameHelper::LogFirEventWithParams("dunmarrow_start_game",
                                      "dunmarrow_location_start=PvE-dunmarrow_start_at=1_1");
    PopUpLoading::Instance()->LoadScence(kBattleScene, [] {
        CoreGame::Instance()->Intialize(1, 1, TypeCharacter::CharacterFighter, TypeChallenge::Tutorial);
    });
}

REGISTER_COMPONENT(PopUpError);

void PopUpError::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(txt);
    HANDLER(OnResume);
}

void PopUpError::OnResume() {
    CoreGame::Instance()->ResumeGame();
}

}  // namespace game
