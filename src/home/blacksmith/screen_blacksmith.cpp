/*
 * Opens one of the two blacksmith tabs and hides the other. Switching goes through
 * UpdateTabVisual, which selects the tab button and then opens that tab's controller. Opening a
 * tab discards its earlier choice and reloads its lists.
 */
#include "home/blacksmith/screen_blacksmith.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/menu.h"
#include "home/blacksmith/breakdown_tab.h"
#include "home/blacksmith/merge_tab.h"
#include "home/character/screen_character.h"

namespace game {

REGISTER_COMPONENT(ScreenBlacksmith);

void ScreenBlacksmith::OnCloseClick() {
    ScreenUI::Instance()->Show<ScreenCharacter>(ShowType::DissmissCurrent);
}

REGISTER_COMPONENT(BlacksmithTabController);

void BlacksmithTabController::Describe(Fields& fields) {
    ScalingTabBar::Describe(fields);
    REQUIRED(tabs_, cc_, bc_);
}

void BlacksmithTabController::OnEnable() {
    UpdateTabVisual(BagType::fuse);
}

void BlacksmithTabController::UpdateTabVisual(BagType type) {
    // The value of type is also the index of its button in tabs_.
    Select(tabs_, ToInt(type));
    OpenScreenType(type);
}

// The click also sounds when the tab bar is enabled, since OnEnable comes this way.
void BlacksmithTabController::OpenScreenType(BagType type) {
    if (type == BagType::fuse) {
        OpenFuse();
    } else {
        OpenBreakdown();
    }
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

void BlacksmithTabController::OpenFuse() {
    bc_->SetActive(false);
    cc_->SetActive(true);
    cc_->OfferAutoMerge();
    cc_->ClearItem();
}

void BlacksmithTabController::OpenBreakdown() {
    cc_->SetActive(false);
    bc_->SetActive(true);
    // What is worn may have changed since its last opening.
    bc_->ReloadingInventory();
}

REGISTER_COMPONENT(BlacksmithTabElement);

}  // namespace game
