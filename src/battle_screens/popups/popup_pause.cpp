/*
 * Builds the pause view afresh from the battle and the sound settings at each Show: first the perk
 * rows, then the loot, then the switches. The buttons hand their work to CoreGame, PopupUI or
 * SoundManager, and the popup keeps no copy of the settings.
 */
#include "battle_screens/popups/popup_pause.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/perk_slots.h"
#include "battle_screens/results/loot.h"
#include "battle_screens/results/popup_total_damage.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/menu.h"

namespace game {

namespace {

void ShowSwitch(const Node& button, bool on) {
    button.Find("lookOn")->SetActive(on);
    button.Find("lookOff")->SetActive(!on);
}

}  // namespace

REGISTER_COMPONENT(PopupPause);

void PopupPause::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(rows_, lootList_, noLoot_, btnSound_, btnMusic_);
    OPTIONAL(rewardSlts_);
    HANDLER(OnHome);
    HANDLER(OpenTotalDamage);
    HANDLER(ToggleMusic);
    HANDLER(ToggleEffects);
}

void PopupPause::Show() {
    Panel::Show();
    rows_->Rebuild();
    ShowLoot();
    Apply();
}

// LootOf only reads what the running battle has collected, so pausing grants nothing. noLoot_
// needs both lists empty: a single piece of gear without any reward still hides it.
void PopupPause::ShowLoot() {
    const Loot loot = LootOf(CoreGame::Instance()->resourceGame);
    lootList_->InitItemReward(loot, false);
    noLoot_->SetActive(loot.rewards.empty() && loot.gear.empty());
}

void PopupPause::Apply() {
    const SoundManager& sound = *SoundManager::Instance();
    ShowSwitch(*btnSound_, sound.BackgroundMusicEnable());
    ShowSwitch(*btnMusic_, sound.SoundEffectEnable());
}

void PopupPause::OnCloseClick() {
    CoreGame::Instance()->ResumeGame();
}

void PopupPause::OnHome() {
    CoreGame::Instance()->BackToHome();
}

void PopupPause::OpenTotalDamage() {
    PopupUI::Instance()->Show<PopupTotalDamage>(ShowType::NotHide);
}

// Apply reads the setting back after the toggle, so the look follows SoundManager and not the tap.
void PopupPause::ToggleMusic() {
    SoundManager::Instance()->ToggleBackgroundMusic();
    Apply();
}

void PopupPause::ToggleEffects() {
    SoundManager::Instance()->ToggleSoundEffect();
    Apply();
}

}  // namespace game
