/*
 * Switches the character screen between its tabs and keeps the stat totals and two notice marks
 * current. The tab handlers end in OpenTabType except the blacksmith's, which opens another
 * screen. The marks are worked out afresh whenever this screen is enabled, and again on global
 * events, so an unlock in the hero picker also refreshes the hero mark.
 */
#include "home/character/screen_character.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/ui/menu.h"
#include "home/blacksmith/screen_blacksmith.h"
#include "home/character/tab_bar.h"
#include "profile/gear/equipment.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

REGISTER_COMPONENT(ScreenCharacter);

void ScreenCharacter::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(equipBt, unequipBt_, tabs_, otherTab_, heroTab_, tabBar_, notiBlacksmith_, notiHero_);
    HANDLER(OpenEquipment);
    HANDLER(OpenHeroes);
    HANDLER(OpenBags);
    HANDLER(OpenBlacksmith);
}

void ScreenCharacter::OnEnable() {
    OpenEquipment();
    OnCheckBlacksmith();
    OnCheckHeroes();
}

void ScreenCharacter::Start() {
    GM_GlobalEvent::OnBlacksmith.Add(this, [this] { OnCheckBlacksmith(); });
    GM_GlobalEvent::OnHeroes.Add(this, [this] { OnCheckHeroes(); });
    // The totals include the worn gear, which a fusion may change.
    EventDispatcher::Instance()->AddListener(EventKey::OnFusedGear, this, &ScreenCharacter::UpdateInfo);
}

void ScreenCharacter::OpenEquipment() {
    ShowGearButtons(true);
    OpenTabType(TabEquipmentType::Equipment);
}

// Leaves the two gear buttons as they were last set; only the gear and bag tabs switch them.
void ScreenCharacter::OpenHeroes() {
    OpenTabType(TabEquipmentType::Heroes);
}

void ScreenCharacter::OpenBags() {
    ShowGearButtons(false);
    OpenTabType(TabEquipmentType::Bags);
}

void ScreenCharacter::OpenBlacksmith() {
    ScreenUI::Instance()->Show<ScreenBlacksmith>(ShowType::DissmissCurrent);
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

void ScreenCharacter::OpenTabType(TabEquipmentType type) {
    // The bag shares its upper half with the gear, so only the heroes tab swaps it.
    otherTab_->SetActive(type != TabEquipmentType::Heroes);
    heroTab_->SetActive(type == TabEquipmentType::Heroes);
    for (int i = 0; i < tabs_.Count(); ++i) {
        // The type's value is the index: Heroes, the second type, shows the second entry and hides
        // the rest.
        tabs_[i]->SetActive(i == ToInt(type));
    }
    // The picker may have changed the hero.
    UpdateInfo();
}

void ScreenCharacter::ShowGearButtons(bool shown) {
    equipBt->SetActive(shown);
    unequipBt_->SetActive(shown);
}

void ScreenCharacter::UpdateInfo() {
    tabBar_->UpdateTongChiSo();
}

void ScreenCharacter::OnCheckBlacksmith() {
    notiBlacksmith_->SetActive(User::Instance()->mEquipment->IsNotiMerge());
}

void ScreenCharacter::OnCheckHeroes() {
    notiHero_->SetActive(User::Instance()->mHeroes->IsNoti());
}

}  // namespace game
