#pragma once

#include "enemies/bullets/bullet_enemy.h"
#include "enemies/bullets/trail.h"
#include "engine/render/graphic.h"

namespace game {

// Bounces off the edges of the visible field. Its speed is in units a second.
class BulletEnemyReflect : public BulletEnemy {
public:
    // It is spent in the frame after this many bounces.
    int countReflectMax = 3;
    int countReflect = 0;

    void DoMove() override;
    void OnUnActive() override;
};

class BulletEnemyRobotRefect : public BulletEnemyReflect {};

// Too heavy for a blocker.
class BouncingBoulder : public BulletEnemyReflect {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
};

class BulletBossBear : public BouncingBoulder {};
class BulletEnemyStone : public BouncingBoulder {};

// A whirlwind, whose picture stays upright.
class BulletEnemyCyphon : public BulletEnemyReflect {
public:
    void DoMove() override;
};

// One segment of the centipede boss. While the boss is split it bounces about and drips poison.
class BulletEnemyCentipedeBs : public BulletEnemyReflect {
public:
    static constexpr int kSegments = 7;

    // Where segment `index` (0 is the head) lies in the body of a boss at `posOrg` that faces `slX`.
    static Vec2 PlaceInBody(int index, Vec2 posOrg, float slX);
    // Sets it loose from that place.
    void PrepareSplist(int index, Sprite sp, Vec2 posOrg, float slX);
    // It stops, and touches nothing any more.
    void PrepareMerge();
    // Turns the picture along `direct`, never upside down.
    void SetAngleSp();
    // Turns it back to the way it lies in the body.
    void Straighten();

    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;

private:
    void GenChemical();

    Ref<SpriteRenderer> mImg_;
    Ref<CircleCollider> mCollider_;
    Trail mPosEndChemical_;
    bool mIsMove_ = false;
};

}  // namespace game
