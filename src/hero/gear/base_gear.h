#pragma once

#include "framework/core/game_types.h"
#include "framework/game.h"

namespace game {

// The sums over all worn gear. The first three are flat, the others fractions.
struct BonusGear {
    float atk = 0;
    float hp = 0;
    float def = 0;
    float bonusAtk = 0;
    float bonusHp = 0;
    float bonusDef = 0;
    float bonusExp = 0;
    float bonusGold = 0;
};

// One worn item, for the length of a battle.
// JOIN(BaseGear): its stats, its row of the gear table and its share of the sums
class BaseGear : public Object {};

// The item that decides the main weapon.
class GearWeapon : public BaseGear {
public:
    const TypeWeapon typeWeapon;

    explicit GearWeapon(TypeWeapon type) : typeWeapon(type) {}
};

}  // namespace game
