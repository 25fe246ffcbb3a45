#include "hero/gear/base_gear.h"

#include "battle/core/core_game.h"
#include "hero/bullets/blasts.h"

namespace game {

void BaseGear::Intialize(const DataGear& table, BonusGear& bonusGear) {
    struct Sums {
        float BonusGear::*flat;
        float BonusGear::*fraction;
    };
    // By `HeroStat`.
    static constexpr Sums kSums[] = {{&BonusGear::atk, &BonusGear::bonusAtk},
                                     {&BonusGear::def, &BonusGear::bonusDef},
                                     {&BonusGear::hp, &BonusGear::bonusHp}};

    const Row* row = table.GetGear(ToInt(typeGearAccessory), typeRarity);
    if (!row) {
        return Log::Error("GearInGame has no row for {} {}", EnumName(typeRarity),
                          EnumName(typeGearAccessory));
    }
    ReloadData(*row);
    const Sums& sums = kSums[static_cast<int>(stat_)];
    bonusGear.*sums.flat += currentValue;
    bonusGear.*sums.fraction += StatPercent(*row) / 100;
    bonusGear.bonusExp += bonusExp_;
    bonusGear.bonusGold += bonusGold_;
}

void BaseGear::Explode(Vec2 position, float size, float damage) {
    const auto blast = CoreGame::Instance()->Spawn<BulletExplosionEnemy>(position);
    blast->node->SetScale(size);
    blast->damage = damage;
    blast->Initlize();
}

}  // namespace game
