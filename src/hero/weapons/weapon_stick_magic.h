#pragma once

#include "hero/weapons/base_weapon.h"

namespace game {

// Indexed by level.
struct CfgMagicWand {
    List<int> mNumBullet;
    // The blast's radius.
    List<float> mExplosion;
    // Seconds of an orb's life, and of a reload.
    List<float> mRange;
    List<float> mSpeedAtk;
    List<float> mDamage;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// The staff: each shot is a fan of exploding orbs along the aim.
class WeaponStickMagic : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void AdapterPassivePlayer() override;
    void DoActiveWeapon() override;

private:
    // `way` is 1 along the aim and -1 against it.
    void ThrowFan(float way) const;

    Asset<CfgMagicWand> cfgMagicWand_;
    Ref<Animator> animator_;
    Ref<SpriteRenderer> imgSword_;

    int countShot_ = 0;
};

}  // namespace game
