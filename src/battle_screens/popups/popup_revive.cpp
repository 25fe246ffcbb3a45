#include "battle_screens/popups/popup_revive.h"

#include "engine/scene/fields.h"
#include "framework/native/ads_manager.h"

namespace game {

namespace {

constexpr int kRevivePlacement = 20;

}  // namespace

REGISTER_COMPONENT(PopupRevive);

void PopupRevive::Describe(Fields& fields) {
    Panel::Describe(fields);
    HANDLER(OnYes);
    HANDLER(OnNo);
}

void PopupRevive::OnYes() {
    const Action revive = [this] { Answer(actionYes); };
    if (const Ref<AdsManager> ads = AdsManager::Instance()) {
        ads->WatchVideo(this, revive, kRevivePlacement);
    } else {
        revive();
    }
}

void PopupRevive::Answer(const Callbacks<>& action) {
    // A video that ends after the player has given up must not restart the settled battle.
    if (!IsActive()) return;
    Close();
    action();
}

}  // namespace game
