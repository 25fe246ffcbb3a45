#pragma once

#include "hero/gear/base_gear.h"

namespace game {

// The gear that the hero wears into a battle.
class CharacterSuit {
public:
    List<std::unique_ptr<BaseGear>> allGear;
    BonusGear bonusGear;

    void Intialize();
    // The first weapon of `allGear`; after the set-up there always is one.
    Ref<GearWeapon> weapon() const;
    // Worn gear changes nothing from frame to frame.
    void DoUpdateGear() {}

private:
    void WearProfileGear();
    void Wear(TypeGearAccessory kind, TypeRarity rarity, int value = 0);
};

}  // namespace game
