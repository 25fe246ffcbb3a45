#pragma once

#include "enemies/actors/base_enemy.h"

// The creeps that shoot at the hero while they chase it.
namespace game {

// Shoots every `atkSpeed` seconds that it spends within its asset's range.
class EnemyRange : public BaseEnemy {
public:
    void ReLoadData() override;
    void Move() override;

private:
    void DoAtk();
    void Fire();

    float time_ = 0;
};

// Leaves a puddle of poison.
class EnemySpider : public EnemyRange {
public:
    void OnDeadComplete() override;
};

// Lashes out when the hero is near.
class EnemyTreeMonster : public EnemyRange {
public:
    void Describe(Fields& fields) override;
    void ReLoadData() override;
    void DoUpdateSkill() override;

private:
    float distance_ = 0;
    float poseWait_ = 0;
};

// Shoots on a timer, at any distance.
class TimedShooter : public BaseEnemy {
public:
    struct Shot {
        // The bullet's class.
        const char* bullet;
        float size = 1;
        float timeLife = 1.2f;
    };

    explicit TimedShooter(Shot shot) : shot_(shot) {}

    void Describe(Fields& fields) override;
    void ReLoadData() override;
    void Move() override;

private:
    void CreateBullet();

    const Shot shot_;
    // Optional: the muzzle.
    Ref<Node> mFire_;
    float mTimeWaitBullet_ = 0;
};

class EnemyBat86 : public TimedShooter {
public:
    EnemyBat86() : TimedShooter({.bullet = "BulletEnemyBat86"}) {}
};

class EnemyCrab87 : public TimedShooter {
public:
    EnemyCrab87() : TimedShooter({.bullet = "BulletEnemy"}) {}
};

class EnemyOctopus88 : public TimedShooter {
public:
    EnemyOctopus88() : TimedShooter({.bullet = "BulletEnemyOctopus88", .size = 0.8f}) {}
};

class EnemyPyramid89 : public TimedShooter {
public:
    EnemyPyramid89() : TimedShooter({.bullet = "BulletEnemyPyramid89", .size = 0.4f}) {}
};

class EnemySlime81 : public TimedShooter {
public:
    EnemySlime81() : TimedShooter({.bullet = "BulletEnemySlime81", .size = 0.7f, .timeLife = 1.15f}) {}
};

class EnemyThornyEye85 : public TimedShooter {
public:
    EnemyThornyEye85() : TimedShooter({.bullet = "BulletEnemyThornyEye85", .size = 0.7f}) {}
};

class EnemyToad83 : public TimedShooter {
public:
    EnemyToad83() : TimedShooter({.bullet = "BulletEnemyToad83"}) {}
};

}  // namespace game
