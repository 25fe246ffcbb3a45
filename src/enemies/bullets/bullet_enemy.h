#pragma once

#include "hero/bullets/base_bullet.h"

namespace game {

// A shot at the hero. Whatever is tagged "BlockBullet" stops it, and the hero may take less from it.
class BulletEnemy : public BaseBullet {
public:
    // Blockers do not stop it. The pool clears this.
    bool immumne = false;

    void Initlize(Vec2 direction = {0, 0}) override;
    void DoActiveBullet(BaseCharacter& target) override;
    void OnTriggerEnter(Collider& other) override;
    void OnUnActive() override;
};

// These differ only by their templates.
class BulletEnemy1 : public BulletEnemy {};
class BulletEnemyBanana : public BulletEnemy {};
class BulletEnemyExplosion : public BulletEnemy {};
class BulletEnemyOctopus88 : public BulletEnemy {};
class BulletEnemyPyramid89 : public BulletEnemy {};
class BulletEnemySlime81 : public BulletEnemy {};
class BulletEnemyThornyEye85 : public BulletEnemy {};
class BulletFreeFire : public BulletEnemy {};

// Points the way it flies.
class PointedBullet : public BulletEnemy {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
};

class BulletEnemyArrow : public PointedBullet {};
class BulletEnemyBat86 : public PointedBullet {};
class BulletEnemyFreeFire : public PointedBullet {};
class BulletEnemyRobot : public PointedBullet {};
class BulletEnemyToad83 : public PointedBullet {};

// A web that flies to its spot and lies there in wait.
class BulletEnemyNet : public BulletEnemy {
public:
    Vec2 mPosEnd{0, 0};

    void DoMove() override;
};

// Grows out of nothing as it flies.
class BulletEnemyShockWave : public BulletEnemy {
public:
    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;

private:
    Curve animShockWave_;
    // The curve's time a second.
    float speedAnim_ = 1;
    float timeCurce_ = 0;
};

NAMED_ENUM(TypeBulletTree, fx1, fx2, fx3, fx4);

// Thorns that break out of the ground.
class BulletEnemyTree : public BulletEnemy {
public:
    void PlayAnim(TypeBulletTree look);

    void Describe(Fields& fields) override;
    void OnUnActive() override;

private:
    Ref<Skeleton> fxSkeleton_;
};

}  // namespace game
