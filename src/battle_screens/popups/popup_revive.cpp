/*
 * Turns a yes into a request for a video and a no into an immediate answer; both callbacks are run
 * by Answer.
 */
#include "battle_screens/popups/popup_revive.h"

#include "engine/scene/fields.h"
#include "framework/core/text_utils.h"
#include "framework/native/ads_manager.h"
#include "framework/ui/dialog_toast.h"

namespace game {

namespace {

// Goes out with the request and again with the result, so both must use the same number.
constexpr int kRevivePlacement = 20;

}  // namespace

REGISTER_COMPONENT(PopupRevive);

void PopupRevive::Describe(Fields& fields) {
    Panel::Describe(fields);
    HANDLER(OnYes);
    HANDLER(OnNo);
}

// Without an ad manager the yes counts at once, with no video. When ShowGift returns false, only a
// toast appears and the popup stays open for another answer.
void PopupRevive::OnYes() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads) return Answer(actionYes);
    const auto onResult = [this](int state, int type, int typeInGame) {
        OnCallBackShowGift(state, type, typeInGame);
    };
    if (!ads->ShowGift(this, onResult, kRevivePlacement)) DialogToast::Ins->ShowToast(TextUtils::ADS_NOADS);
}

void PopupRevive::OnCallBackShowGift(int state, int /*type*/, int typeInGame) {
    AdsManager::TakeVideoResult(
        state, typeInGame, [this] { Answer(actionYes); }, kRevivePlacement);
}

void PopupRevive::Answer(const Callbacks<>& action) {
    // A video that ends after the player has given up must not restart the settled battle.
    if (!IsActive()) return;
    Close();
    action();
}

}  // namespace game
