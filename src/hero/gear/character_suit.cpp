/*
 * Builds the list of worn gear for a battle and sums its bonuses. The pieces come from the
 * challenge's fixed choice, the user's equipment or a default, and are set up only once the list
 * is complete.
 */
#include "hero/gear/character_suit.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/gacha_controller.h"
#include "engine/io/content.h"
#include "profile/gear/equipment.h"
#include "profile/user.h"

namespace game {

void CharacterSuit::Intialize() {
    if (CoreGame::typeChallenge == TypeChallenge::Survior) {
        Wear(TypeGearAccessory::NoneWeapon, TypeRarity::Common);
    } else {
        WearProfileGear();
        // Relies on `WearProfileGear` having left a weapon in the list, as the result is used
        // unchecked.
        GachaController::Instance()->InitDefaultData(ToInt(weapon()->typeWeapon));
    }

    const DataGear table(Content::Json("GearInGame"));
    for (const auto& gear : allGear) {
        gear->Intialize(table, bonusGear);
    }
}

void CharacterSuit::WearProfileGear() {
    const Ref<User> user = User::Instance();
    // With no user there is no equipment to read, so a fixed weapon stands in.
    if (!user) return Wear(TypeGearAccessory::MjolnirHammer, TypeRarity::Rare);
    for (const GearPtr& item : user->mEquipment->GetListUsing()) {
        Wear(static_cast<TypeGearAccessory>(item->mIdCfg), static_cast<TypeRarity>(item->GetIdxRarity()),
             item->GetValue());
    }
    if (!weapon()) Wear(TypeGearAccessory::Shuriken, TypeRarity::Common);
}

void CharacterSuit::Wear(TypeGearAccessory kind, TypeRarity rarity, int value) {
    std::unique_ptr<BaseGear> gear = DataGear::GetGear(kind, rarity);
    // A kind without a battle class is skipped, and the rest of the suit is still worn.
    if (!gear) return Log::Warning("Gear {} does nothing in battle", ToInt(kind));
    gear->currentValue = value;
    allGear.push_back(std::move(gear));
}

Ref<GearWeapon> CharacterSuit::weapon() const {
    for (const auto& gear : allGear) {
        if (auto* found = dynamic_cast<GearWeapon*>(gear.get())) return found;
    }
    return nullptr;
}

}  // namespace game
