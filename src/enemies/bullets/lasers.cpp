/*
 * Starts the bullets that a laser carries and passes its damage on to them. That copy is made
 * once, in `Initlize`, so the laser's own damage must be set before it.
 */
#include "enemies/bullets/lasers.h"

#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kStillSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(BulletEnemyLaze);
REGISTER_COMPONENT(BulletEnemyShootLaze);

void BulletEnemyLaze::Describe(Fields& fields) {
    BulletEnemy::Describe(fields);
    REQUIRED(bulletEnemies_, speedRoation_);
}

void BulletEnemyLaze::Initlize(Vec2 direction) {
    BulletEnemy::Initlize(direction);
    for (const auto& beam : bulletEnemies_) {
        beam->Initlize();
        beam->ignoreArmor = true;
        beam->damage = damage;
    }
}

void BulletEnemyLaze::DoMove() {
    BulletEnemy::DoMove();
    for (const auto& beam : bulletEnemies_) {
        // The beams are updated from here, also while the cross is still waiting to turn.
        beam->DoUpdate();
    }
    if (delay_ > 0) {
        delay_ -= Time::Delta();
    } else {
        // The turn is per call: at 0.5 degrees, 60 calls make 30 degrees.
        node->Rotate(speedRoation_);
    }
}

void BulletEnemyLaze::OnUnActive() {
    BulletEnemy::OnUnActive();
    delay_ = kStillSeconds;
    node->SetRotation(0);
}

void BulletEnemyShootLaze::Describe(Fields& fields) {
    BulletEnemy::Describe(fields);
    REQUIRED(target, tip_);
}

void BulletEnemyShootLaze::Initlize(Vec2 direction) {
    BulletEnemy::Initlize(direction);
    tip_->Initlize();
    tip_->damage = damage;
}

void BulletEnemyShootLaze::OnUnActive() {
    BulletEnemy::OnUnActive();
    // Pulls the end back to its parent's origin, so the next use does not begin with the old beam.
    target->SetLocalPosition({0, 0});
}

}  // namespace game
