#pragma once

#include "enemies/bullets/bullet_enemy.h"

// The lasers do not touch anything themselves: they carry the bullets that do, and hand them their damage in
// `Initlize`. The skill that lit one ends it.
namespace game {

// A cross of beams that slowly turns. Armour is no help against it.
class BulletEnemyLaze : public BulletEnemy {
public:
    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;
    void OnUnActive() override;

private:
    List<Ref<BulletEnemy>> bulletEnemies_;
    // Degrees a frame.
    float speedRoation_ = 0;
    // Seconds until it turns; longer on the first use of a copy that the pool had to make on demand.
    float delay_ = 1.2f;
};

// One beam, from its own position to `target`.
class BulletEnemyShootLaze : public BulletEnemy {
public:
    // The beam's end, which burns.
    Ref<Node> target;

    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void OnUnActive() override;

private:
    Ref<BulletEnemy> tip_;
};

}  // namespace game
