/*
 * Turns a worn item's table row into its share of the suit's bonus sums, and spawns the blast that
 * several kinds of gear use. The subclass hook `ReloadData` runs first, because the experience and
 * gold fractions summed afterwards are set there.
 */
#include "hero/gear/base_gear.h"

#include "battle/core/core_game.h"
#include "hero/bullets/blasts.h"

namespace game {

void BaseGear::Intialize(const DataGear& table, BonusGear& bonusGear) {
    const Row* row = table.GetGear(ToInt(typeGearAccessory), typeRarity);
    // Without a row the item adds nothing, not even its flat value.
    if (!row) {
        return Log::Error("GearInGame has no row for {} {}", EnumName(typeRarity),
                          EnumName(typeGearAccessory));
    }
    ReloadData(*row);
    // 10 and 5 in the row become 0.15.
    fraction_ = StatPercent(*row) / 100;
    bonusGear.atk += GetAtkGear();
    bonusGear.def += GetDefGear();
    bonusGear.hp += GetHpGear();
    bonusGear.bonusAtk += GetAtkBonus();
    bonusGear.bonusDef += GetDefBonus();
    bonusGear.bonusHp += GetHpBonus();
    bonusGear.bonusExp += GetExpBonus();
    bonusGear.bonusGold += bonusGold_;
}

void BaseGear::Explode(Vec2 position, float size, float damage) {
    const auto blast = CoreGame::Instance()->Spawn<BulletExplosionEnemy>(position);
    blast->node->SetScale(size);
    blast->damage = damage;
    blast->Initlize();
}

}  // namespace game
