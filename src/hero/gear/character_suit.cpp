#include "hero/gear/character_suit.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/gacha_controller.h"
#include "hero/gear/weapon_gear.h"

namespace game {

void CharacterSuit::Intialize() {
    // JOIN(BaseGear): the profile's equipped items, or only the empty weapon in Survior; then the sums
    if (!weapon()) allGear.push_back(std::make_unique<GearShuriken>());
    if (CoreGame::typeChallenge != TypeChallenge::Survior) {
        GachaController::Instance()->InitDefaultData(ToInt(weapon()->typeWeapon));
    }
}

Ref<GearWeapon> CharacterSuit::weapon() const {
    for (const auto& gear : allGear) {
        if (auto* found = dynamic_cast<GearWeapon*>(gear.get())) return found;
    }
    return nullptr;
}

}  // namespace game
