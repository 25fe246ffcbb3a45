#pragma once

#include "engine/core/curve.h"
#include "hero/character/base_character.h"

namespace game {

// The fan's turret: it shoots homing bullets at enemies in range, and cannot be hurt. It has no stat asset.
// The fan writes its numbers, updates it and gives it back to its pool.
class CharacterGunAuto : public BaseCharacter {
public:
    float radius = 0;
    // Shots in a load, and the seconds between loads.
    int countBullet = 0;
    float timeReload = 0;
    float sizeBullet = 1;

    void Describe(Fields& fields) override;
    void Initialze() override;
    void OpenUpdate(bool isAwake);
    void Move() override;
    void DoGetHit(float, const Action& = {}, bool = false) override {}
    void AnimHit() override;
    void AnimDead() override;

private:
    void Shoot();
    void Fire(BaseEnemy& target) const;

    // Seconds between two shots.
    float fireRate_ = 0;
    float speedBulletActive_ = 0;
    // The gun's offset along its barrel over the recoil's progress.
    Curve animCurve_;
    Ref<Animator> animGun_;
    Ref<Animator> animFire_;
    Ref<Node> transLayer_;
    Ref<Node> transPrivotGun_;
    Ref<Node> transGun_;
    Ref<Node> transAnimShoot_;
    Ref<Node> transStartFire_;
    Ref<SpriteRenderer> imgGun_;

    bool isAwake_ = false;
    int ammoBullet_ = 0;
    float timeFireRate_ = 0;
    float timeFireReload_ = 0;
    // The recoil's progress; 1 is at rest.
    float timeCurve_ = 1;
};

}  // namespace game
