#pragma once

#include "hero/weapons/base_weapon.h"

namespace game {

// Indexed by level.
struct CfgShuriken {
    List<int> mNumBullet;
    // Seconds of a reload.
    List<float> mSpeedAtk;
    List<float> mDamage;

    void Describe(Fields& fields);
};

// The starting weapon: shuriken that seek one of the nearest enemies. Awakened, they pierce.
class WeaponNinja : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void AdapterPassivePlayer() override;
    void DoActiveWeapon() override;
    void PlaySound() override;

private:
    Asset<CfgShuriken> cfgShuriken_;
    Ref<SpriteRenderer> imgSword_;
    // How far from the hero it looks for a target.
    float raidus_ = 0;
};

}  // namespace game
