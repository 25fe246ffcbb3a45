#include "battle_screens/popups/popup_revive.h"

#include "engine/scene/fields.h"
#include "framework/core/text_utils.h"
#include "framework/native/ads_manager.h"
#include "framework/ui/dialog_toast.h"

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
    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads) return Answer(actionYes);
    const auto onResult = [this](int state, int type, int typeInGame) {
        OnCallBackShowGift(state, type, typeInGame);
    };
    if (!ads->ShowGift(this, onResult, kRevivePlacement)) DialogToast::Ins->ShowToast(TextUtils::ADS_NOADS);
}

void PopupRevive::OnCallBackShowGift(int state, int /*type*/, int typeInGame) {
    if (state == AdsManager::ADS_S_NOT_COM_C) {
        DialogToast::Ins->ShowToast(TextUtils::ADS_FULLVIDEO);
    } else if (state == AdsManager::ADS_S_COM_C && typeInGame == kRevivePlacement) {
        Answer(actionYes);
    }
}

void PopupRevive::Answer(const Callbacks<>& action) {
    // A video that ends after the player has given up must not restart the settled battle.
    if (!IsActive()) return;
    Close();
    action();
}

}  // namespace game
