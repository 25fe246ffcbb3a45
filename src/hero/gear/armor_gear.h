#pragma once

#include "hero/gear/base_gear.h"

// The three armour sets. A piece's special is its row's `skill_3`, and `skill_5` improves it.
namespace game {

class BulletShield;

template <HeroStat stat>
class GearOf : public BaseGear {
public:
    GearOf() : BaseGear(stat) {}
};

// Enemies explode when they die.
class GearBerserkerHat : public GearOf<HeroStat::HitPoints> {
    void ReloadData(const Row& row) override;
};

// Kills raise the defence.
class GearBerserkerArmor : public GearOf<HeroStat::Defence> {
    void ReloadData(const Row& row) override;
};

// A shield, which comes back a minute after it has ended.
class GearBerserkerBoosts : public GearOf<HeroStat::HitPoints> {
    void ReloadData(const Row& row) override;
    void UpdateShield(Vec2 position);

    UseRef<BulletShield> currShield_;
    float timeLifeShieldDamage_ = 0;
    // Seconds to the next shield.
    float time_ = 0;
};

// Kills raise the attack speed.
class GearBerserkerGloves : public GearOf<HeroStat::Defence> {
    void ReloadData(const Row& row) override;
};

// Kills raise the attack.
class GearBerserkerNecklet : public GearOf<HeroStat::Attack> {
    void ReloadData(const Row& row) override;
};

// More from every heal.
class GearHunterHat : public GearOf<HeroStat::HitPoints> {
    void ReloadData(const Row& row) override;
};

// More experience.
class GearHunterArmor : public GearOf<HeroStat::Defence> {
    void ReloadData(const Row& row) override;
};

// Luck with equipment.
class GearHunterBoosts : public GearOf<HeroStat::HitPoints> {
    void ReloadData(const Row& row) override;
};

// More gold.
class GearHunterGloves : public GearOf<HeroStat::Defence> {
    void ReloadData(const Row& row) override;
};

// Luck with materials.
class GearHunterNecklet : public GearOf<HeroStat::Attack> {
    void ReloadData(const Row& row) override;
};

// A slowing aura.
class SSHat : public GearOf<HeroStat::HitPoints> {
    void ReloadData(const Row& row) override;
};

// Revivals.
class SSArmor : public GearOf<HeroStat::Defence> {
    void ReloadData(const Row& row) override;
};

// No harm from poison puddles, and a trail of fire.
class SSBoots : public GearOf<HeroStat::HitPoints> {
    void ReloadData(const Row& row) override;
};

// The gloves: critical hits.
class SSSloves : public GearOf<HeroStat::Defence> {
    void ReloadData(const Row& row) override;
};

class SSNecklet : public GearOf<HeroStat::Attack> {};

}  // namespace game
