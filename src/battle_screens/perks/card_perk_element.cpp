/*
 * Fills one card from the perk model. `UpdatePerkInfo` reads the owned level, chooses a face and
 * shows the name, icon and text of the level that taking the card would bring.
 */
#include "battle_screens/perks/card_perk_element.h"

#include "battle_screens/perks/gacha_controller.h"
#include "battle_screens/perks/perk_slots.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER_COMPONENT(CardPerkElement);

void CardPerkElement::Face::Describe(Fields& fields) {
    REQUIRED(card, header, bg);
}

void CardPerkElement::Describe(Fields& fields) {
    REQUIRED(CardImg_, header_, bg_, active_, passive_, ultimate_);
    REQUIRED(CardName_, visual_, stars_, cardInfo_, barForPassivePerk_, passiveEvol_, iconAds);
    HANDLER(OnReceivedPerk);
}

void CardPerkElement::UpdatePerkInfo(int id) {
    const GachaController& model = *GachaController::Instance();
    const int level = model.GetLevelOfPerk(id);
    // Merged perks, weapons and payouts count as active, so the passive face is left to the
    // remaining ids.
    const bool passive = !model.IsActivePerk(id);
    // The owned level is 0 for a new perk, so its card describes level 1. A merged perk counts as
    // evolved at once, whatever its level.
    const bool evolves = Perk::IsSpecial(id) || level + 1 == Perk::kEvolved;

    id_ = id;
    Wear(passive ? passive_ : evolves ? ultimate_ : active_);
    CardName_->text = model.GetPerkName(id);
    visual_->sprite = model.GetPerkIconNext(id);
    cardInfo_->text = model.GetPerkInfo(id, level + 1);
    stars_->SetActive(!evolves && !Perk::IsPayout(id));
    stars_->ShowNextLevel(level);
    ShowHints(passive ? model.EvoForIds(id) : List<int>{});
}

void CardPerkElement::Wear(const Face& face) {
    CardImg_->sprite = face.card;
    header_->sprite = face.header;
    bg_->sprite = face.bg;
}

// Runs over the icons instead of the ids: with three icons and one id, two are hidden, and ids
// beyond the number of icons are not shown.
void CardPerkElement::ShowHints(const List<int>& evolving) {
    barForPassivePerk_->SetActive(!evolving.empty());
    for (int i = 0; i < passiveEvol_.Count(); ++i) {
        const bool used = i < evolving.Count();
        passiveEvol_[i]->SetActive(used);
        if (used) passiveEvol_[i]->sprite = GachaController::Instance()->GetPerkIconCur(evolving[i]);
    }
}

}  // namespace game
