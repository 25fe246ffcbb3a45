#pragma once

#include "hero/weapons/base_weapon.h"

// The weapons that shoot straight along the hero's aim. Config lists are indexed by level.
namespace game {

struct CfgPistol {
    List<int> mNumBullet;
    // Seconds of a bullet's life, and of a reload.
    List<float> mRange;
    List<float> mSpeedAtk;
    List<float> mDamage;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// Two revolvers that fire in turn; awakened, a machine gun.
class Weapon6Gun : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void DoUpdateWeapon() override;
    void AdapterPassivePlayer() override;
    void Fire() override;

private:
    // `lock` turns with the aim; `gun`, its child, kicks back.
    struct Barrel {
        Ref<Node> lock;
        Ref<Node> gun;
        // The recoil's progress; 1 is at rest.
        float timeCurve = 1;

        void Describe(Fields& fields);
    };

    Asset<CfgPistol> cfgPistol_;
    // Two revolvers, then the machine gun.
    List<Barrel> barrels_;
    // The recoil in units over its progress, and the progress a second.
    Curve curve_;
    float speedCurve_ = 0;

    float timelifeBullet_ = 0;
    bool lockFire_ = false;
};

struct CfgLazeSword {
    // Fans in a reload, and beams in a fan.
    List<int> mNumTurn;
    List<int> mNumBullet;
    List<float> mDamage;
    List<float> mSpeedAtk;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// The gun-sword: each shot is a fan of laser beams.
class WeaponSwordGunLaze : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void DoUpdateWeapon() override;
    void AdapterPassivePlayer() override;
    void DoActiveWeapon() override;

private:
    Asset<CfgLazeSword> cfgLazeSword_;
    Ref<SpriteRenderer> imgLaze_;
    // How far from the weapon a beam appears.
    float distanceToShoot_ = 0;

    int countWaveBullet_ = 1;
};

// Up to five beams all round, with their template's damage and speed. It has no levels.
class WeaponRange : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void DoActiveWeapon() override;

private:
    float distanceToShoot_ = 0;
};

// A gun with nothing of its own: it fires as every weapon does.
class WeaponGun : public BaseWeapon {};

}  // namespace game
