/*
 * Loads the card tables and finds cards in them by id, with weapons kept in a list of their own.
 */
#include "battle_screens/perks/data_card_perk.h"

#include "engine/scene/fields.h"

namespace game {

namespace {

// Gives the first match, or null. The pointer leads into the list itself, so it must not be kept
// across a change to that list.
template <class T>
const T* FindById(const List<T>& list, int id) {
    const auto found = std::ranges::find(list, id, &T::id);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void Card::Describe(Fields& fields) {
    REQUIRED(id, stem, icon);
    OPTIONAL(slotType, idEvoRequirement, nameUltimate, iconUltimate, canEvoForOther);
}

void SpecialCard::Describe(Fields& fields) {
    REQUIRED(id, name, info, icon, idsNeedRemove, idsBanned);
    OPTIONAL(idWithdrawnBy);
}

void DataCardPerk::Describe(Fields& fields) {
    REQUIRED(duiga, gold, cards, weaponCards, specialCards);
}

const Card* DataCardPerk::FindCard(int id) const {
    return FindById(Perk::IsWeapon(id) ? weaponCards : cards, id);
}

const SpecialCard* DataCardPerk::FindSpecial(int id) const {
    return FindById(specialCards, id);
}

}  // namespace game
