#pragma once

#include "battle_screens/perks/perk_id.h"
#include "framework/game.h"

namespace game {

NAMED_ENUM(PerkSlotType, Active, Passive, Other);

// A skill, a passive or a main weapon, as its cards show it.
struct Card {
    int id = Perk::kNone;
    // `Other` is never offered.
    PerkSlotType slotType = PerkSlotType::Active;
    // Its texts are PERK_<stem> and PERK_<stem>_INFO_<level>.
    std::string stem;
    Sprite icon;
    // The passive that lets it evolve, and the evolved form's name key and icon. Any may be absent.
    int idEvoRequirement = Perk::kNone;
    std::string nameUltimate;
    Sprite iconUltimate;
    // Not read: what a passive lets evolve is found from the other cards' requirements (`EvoForIds`).
    bool canEvoForOther = false;

    int TopLevel() const { return idEvoRequirement == Perk::kNone ? Perk::kFullStars : Perk::kEvolved; }
    void Describe(Fields& fields);
};

// A main weapon's card has the fields of a skill's; its `slotType` is not read.
using WeaponCard = Card;

// An evolution that merges two actives.
struct SpecialCard {
    int id = Perk::kNone;
    // Text keys.
    std::string name;
    std::string info;
    Sprite icon;
    // The two actives that it uses up, and those of them that cannot be collected anew afterwards.
    List<int> idsNeedRemove;
    List<int> idsBanned;
    // The one of the two whose own evolution takes this card off the offer.
    int idWithdrawnBy = Perk::kNone;

    void Describe(Fields& fields);
};

// Every card of the game: content/Data/DataCardPerk.yaml.
struct DataCardPerk {
    // The icons of the HP card and the gold card.
    Sprite duiga;
    Sprite gold;
    List<Card> cards;
    List<WeaponCard> weaponCards;
    List<SpecialCard> specialCards;

    // Null when there is none. The first also finds weapons.
    const Card* FindCard(int id) const;
    const SpecialCard* FindSpecial(int id) const;

    void Describe(Fields& fields);
};

}  // namespace game
