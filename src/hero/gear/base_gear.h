#pragma once

#include "framework/core/game_types.h"
#include "profile/gear/data_gear.h"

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

// One worn item, for the length of a battle. It raises one of the hero's stats by its value and by a
// percentage; a subclass adds what is special about its kind.
class BaseGear : public Object {
public:
    using Row = DataGear::Skill;

    TypeGearAccessory typeGearAccessory = TypeGearAccessory::NoneWeapon;
    TypeRarity typeRarity = TypeRarity::Common;
    // The item's stat value, from the profile.
    int currentValue = 0;

    // Adds its share to the sums and switches its specials on.
    virtual void Intialize(const DataGear& table, BonusGear& bonusGear);

    // Its share of each sum, once it is set up: flat, then as fractions.
    int GetAtkGear() const { return FlatOf(HeroStat::Attack); }
    int GetDefGear() const { return FlatOf(HeroStat::Defence); }
    int GetHpGear() const { return FlatOf(HeroStat::HitPoints); }
    float GetAtkBonus() const { return FractionOf(HeroStat::Attack); }
    float GetDefBonus() const { return FractionOf(HeroStat::Defence); }
    float GetHpBonus() const { return FractionOf(HeroStat::HitPoints); }
    float GetExpBonus() const { return bonusExp_; }

protected:
    explicit BaseGear(HeroStat stat) : stat_(stat) {}

    // The whole percentage by which it raises its stat.
    virtual float StatPercent(const Row& row) const { return row.skill_2[0] + row.skill_4[0]; }
    // Reads the specials of its rarity.
    virtual void ReloadData(const Row& /*row*/) {}

    // A blast that hurts the enemies about that point.
    static void Explode(Vec2 position, float size, float damage);

    // Fractions.
    float bonusExp_ = 0;
    float bonusGold_ = 0;

private:
    int FlatOf(HeroStat stat) const { return stat == stat_ ? currentValue : 0; }
    float FractionOf(HeroStat stat) const { return stat == stat_ ? fraction_ : 0; }

    HeroStat stat_;
    float fraction_ = 0;
};

// The item that decides the main weapon.
class GearWeapon : public BaseGear {
public:
    const TypeWeapon typeWeapon;
    // Extra bullet attack: no weapon gear sets it and no weapon reads it.
    float mBonusAtkBullet = 0;

    virtual float GetBonusAtkBullet() const { return mBonusAtkBullet; }

protected:
    explicit GearWeapon(TypeWeapon type) : BaseGear(HeroStat::Attack), typeWeapon(type) {}

    float StatPercent(const Row& row) const override { return row.skill_2[0] + row.skill_5[0]; }
};

}  // namespace game
