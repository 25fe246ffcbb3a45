/*
 * Deals the cards of a perk popup and passes changes on to the owned-perk rows. Enabling the
 * component calls `RollPerk`, which rebuilds the rows, asks `PerkDraw` for ids, writes them into
 * the cards and then places the cards. The placing must come last, as it reads the ids just dealt.
 */
#include "battle_screens/perks/card_perk_controller.h"

#include "battle_screens/perks/card_perk_element.h"
#include "battle_screens/perks/gacha_controller.h"
#include "battle_screens/perks/perk_draw.h"
#include "battle_screens/perks/perk_slots.h"
#include "battle_screens/perks/shuffle.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(CardPerkController);

void CardPerkController::Describe(Fields& fields) {
    REQUIRED(cards, rows_, cardsPos_, pos2_);
    OPTIONAL(easyMode_, enableTest);
}

void CardPerkController::RegisterRows() {
    // The model keeps these slots so that a merge can clear its two actives from the rows.
    GachaController& model = *GachaController::Instance();
    model.activeSlots = rows_->ActiveSlots();
    model.passiveSlots = rows_->PassiveSlots();
}

void CardPerkController::LoadingDataContinue() {
    loadedData = true;
    if (enableTest) rows_->Rebuild();
}

int CardPerkController::GetRandomPercent() const {
    return Random::Int(0, 100);
}

void CardPerkController::AddActive(int id) {
    rows_->Add(id, true);
}

void CardPerkController::AddPassive(int id) {
    rows_->Add(id, false);
}

void CardPerkController::UpdateActiveSlotVisual(int id) {
    rows_->Raise(id, true);
}

void CardPerkController::UpdatePassiveSlotVisual(int id) {
    rows_->Raise(id, false);
}

void CardPerkController::RollPerk() {
    rows_->Rebuild();
    const auto offer = PerkDraw(*GachaController::Instance(), easyMode_, counting).RandomizeCard();
    // Without an offer the cards keep the ids of the previous roll, and are still placed again.
    for (int i = 0; offer && i < std::ssize(*offer); ++i) {
        SummonCard(i, (*offer)[i]);
    }
    RandomizePos();
}

void CardPerkController::SummonCard(int index, int id) {
    cards[index]->UpdatePerkInfo(id);
}

void CardPerkController::RandomizePos() {
    duigaCount = std::ranges::count_if(cards, [](const auto& card) { return Perk::IsPayout(card->Id()); });
    // With no perk on offer, only the first two cards are laid out.
    const bool noPerk = duigaCount == cards.Count();
    // A copy, so that shuffling leaves the configured order alone. If all three cards are payouts,
    // `pos2_` has two places, and the card at index 2 gets none and is hidden.
    List<Ref<Node>> places = noPerk ? pos2_ : cardsPos_;
    if (!noPerk) ExLuck::Shuffle(places);
    for (int i = 0; i < cards.Count(); ++i) {
        const bool shown = i < places.Count();
        if (shown) cards[i]->node->SetParent(places[i].Get());
        // A card that no roll has dealt yet would give nothing that exists.
        cards[i]->SetActive(shown && cards[i]->Id() != Perk::kNone);
    }
}

}  // namespace game
