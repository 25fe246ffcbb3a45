/*
 * Lets the player pick one of three cards and passes the pick to `GachaController`. The shared
 * base listens to the cards' taps, and each popup decides whether a tap takes the card at once or
 * only after a video. Both end in `Take` for a card and in `Reroll` for a new draw. The rerolls
 * left and the spent free pick are kept between showings, and `OnEnable` sets the buttons and
 * icons from them.
 */
#include "battle_screens/perks/perk_popups.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/card_perk_controller.h"
#include "battle_screens/perks/card_perk_element.h"
#include "battle_screens/perks/gacha_controller.h"
#include "engine/scene/fields.h"
#include "framework/core/text_utils.h"
#include "framework/native/ads_manager.h"
#include "framework/ui/dialog_toast.h"

namespace game {

namespace {

// Used both to ask for the video and to judge its result, so the two must agree.
constexpr int kRefreshPlacement = 3;

}  // namespace

REGISTER_COMPONENT(PopupPerkGacha);
REGISTER_COMPONENT(PopupRandomBoxPerk);

void PerkPopup::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(controller_, btnReroll_);
}

void PerkPopup::Awake() {
    for (const auto& card : controller_->cards) {
        card->onTap.Add(this, [this](int id) { OnCardTapped(id); });
    }
}

void PerkPopup::Take(int id) {
    // A video's reward can arrive after the popup has gone.
    if (!IsActive()) return;
    CoreGame::Instance()->ResumeGame();
    GachaController::Instance()->TakeCard(id);
}

void PerkPopup::Reroll() {
    controller_->RollPerk();
    // Stays hidden until the next `OnEnable`, which is what limits a showing to one reroll.
    btnReroll_->SetActive(false);
}

void PopupPerkGacha::Describe(Fields& fields) {
    PerkPopup::Describe(fields);
    HANDLER(OnReroll);
}

void PopupPerkGacha::OnEnable() {
    btnReroll_->SetActive(rerollsLeft_ > 0);
    // A special card taken anywhere clears its pair from these rows.
    if (GachaController::Instance()->activeSlots.empty()) controller_->RegisterRows();
}

void PopupPerkGacha::OnReroll() {
    AdsManager::Instance()->WatchVideo(this, [this] {
        // Counted in the callback, so the tap alone costs nothing. From 3, the third reroll leaves
        // 0 and `OnEnable` then hides the button.
        --rerollsLeft_;
        Reroll();
    });
}

void PopupRandomBoxPerk::Describe(Fields& fields) {
    PerkPopup::Describe(fields);
    HANDLER(CallRefreshAds);
}

// Its own copy of the draw counts every perk that the hero holds, not just those that the rows have room for.
void PopupRandomBoxPerk::Awake() {
    PerkPopup::Awake();
    controller_->counting = PerkDraw::Counting::Model;
}

void PopupRandomBoxPerk::OnEnable() {
    btnReroll_->SetActive(true);
    for (const auto& card : controller_->cards) {
        card->iconAds->SetActive(isGetFreePerk_);
    }
}

void PopupRandomBoxPerk::OnCloseClick() {
    // Closing the first box gives up the free pick: the next box shows the video icons.
    isGetFreePerk_ = true;
    CoreGame::Instance()->ResumeGame();
}

void PopupRandomBoxPerk::OnCardTapped(int id) {
    if (isGetFreePerk_) {
        AdsManager::Instance()->WatchVideo(this, [this, id] { Take(id); });
    } else {
        isGetFreePerk_ = true;
        Take(id);
    }
}

void PopupRandomBoxPerk::CallRefreshAds() {
    const auto onResult = [this](int state, int type, int typeInGame) {
        OnCallBackShowGift(state, type, typeInGame);
    };
    if (!AdsManager::Instance()->ShowGift(this, onResult, kRefreshPlacement)) {
        DialogToast::Ins->ShowToast(TextUtils::ADS_NOADS);
    }
}

void PopupRandomBoxPerk::OnCallBackShowGift(int state, int /*type*/, int typeInGame) {
    AdsManager::TakeVideoResult(
        state, typeInGame, [this] { Reroll(); }, kRefreshPlacement);
}

}  // namespace game
