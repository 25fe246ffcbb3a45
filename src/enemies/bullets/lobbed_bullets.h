#pragma once

#include "enemies/bullets/bullet_enemy.h"

namespace game {

// Flies in an arc to a spot on the ground, in one second whatever the distance.
class LobbedBullet : public BulletEnemy {
public:
    void StartMove(Vec2 posInit, Vec2 posTarget);

    void DoMove() override;
    void OnUnActive() override;

protected:
    // In every frame from the landing on.
    virtual void DoneAnim() {}

    // The height, as a share of the highest, over the flight.
    Curve animCurce_;

private:
    Vec2 posInit_{0, 0};
    Vec2 posTarget_{0, 0};
    float timeCurve_ = 0;
};

// Lies where it lands until its life ends.
class BulletEnemyMoveToPositon : public LobbedBullet {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
};

// Armour is no help against it.
class BulletBananaTrap : public BulletEnemyMoveToPositon {
public:
    void Initlize(Vec2 direction = {0, 0}) override;
};

// A flask that breaks into a puddle of poison.
class BulletEnemy4 : public LobbedBullet {
public:
    void Describe(Fields& fields) override;

private:
    void DoneAnim() override;
};

}  // namespace game
