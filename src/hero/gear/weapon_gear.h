#pragma once

#include "hero/gear/base_gear.h"

// What each weapon's rarity adds to it.
// JOIN(BaseGear): the other weapon gear, and reading all these values from the gear table
namespace game {

class GearWeaponLaze : public GearWeapon {
public:
    GearWeaponLaze() : GearWeapon(TypeWeapon::LazeSword) {}

    // More beams in a fan, and more fans in a reload.
    int bonusWaveBullet = 0;
    int bonusBullet = 0;
    // The middle beams deal double damage.
    bool bonusx2Damage = false;
};

class GearShuriken : public GearWeapon {
public:
    GearShuriken() : GearWeapon(TypeWeapon::Ninja) {}

    int bonusBullet = 0;
    float bonusAtkShuriken = 0;
};

class GearGun : public GearWeapon {
public:
    GearGun() : GearWeapon(TypeWeapon::Gun) {}

    // A whole percentage off the reload.
    float bonusSpeedAtk = 0;
    // The bullets pierce.
    bool ingnoreBlock = false;
    int bonusBulletWave = 0;
};

}  // namespace game
