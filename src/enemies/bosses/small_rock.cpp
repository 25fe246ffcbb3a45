/*
 * Moves a rock in one of two ways: it bounces about until `GatherAt` names a meeting rock, and
 * then closes in on that one. `Initialze` clears the meeting, so a rock starts out bouncing.
 */
#include "enemies/bosses/small_rock.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/bullets/bounce_box.h"

namespace game {

namespace {

constexpr float kBounceSpeed = 2;
constexpr float kGatherUnitsPerFrame = 0.2f;

}  // namespace

REGISTER_COMPONENT(EnemyBossSmallRock);

void EnemyBossSmallRock::Initialze() {
    onEff = false;
    EnemyBoss::Initialze();
    body->kinematic = false;
    speed = kBounceSpeed;
    direct = CoreGame::RandomDirection();
    meeting_ = nullptr;
}

void EnemyBossSmallRock::Move() {
    if (meeting_) {
        // The step is per call, not per second: a gap of 1 unit to a resting rock takes about five
        // calls.
        SetPosition(MoveTowards(Position(), meeting_->Position(), kGatherUnitsPerFrame));
    } else {
        FlyInBounceBox(*node, direct, speed);
    }
}

void EnemyBossSmallRock::GatherAt(EnemyBossSmallRock& meeting) {
    body->kinematic = true;
    meeting_ = &meeting;
}

}  // namespace game
