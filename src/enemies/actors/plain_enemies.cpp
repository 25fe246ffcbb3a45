/*
 * Registers the creeps and holds the code of the few that do more than chase. `SpeedPulse` hands
 * `Pulsing` a change to the speed factor, which adds it just before walking. The centipede turns
 * its death into poison, and the bird replaces the chase with headings of its own.
 */
#include "enemies/actors/plain_enemies.h"

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "enemies/actors/shooting.h"
#include "engine/scene/fields.h"
#include "framework/core/config.h"

namespace game {

namespace {

constexpr float kPulseSeconds = 2;
constexpr float kPuddleSeconds = 3;
// The bird heads for a point this far from the middle.
constexpr float kWanderRadius = 2;

}  // namespace

REGISTER_COMPONENT(EnemySnake);
REGISTER_COMPONENT(EnemyBee);
REGISTER_COMPONENT(EnemyHedgeHog);
REGISTER_COMPONENT(EnemyGreenMutation);
REGISTER_COMPONENT(EnemyThornTree);
REGISTER_COMPONENT(EnemySnake2);
REGISTER_COMPONENT(EnemyScorpion2);
REGISTER_COMPONENT(EnemySand2);
REGISTER_COMPONENT(EnemyDesertTree2);
REGISTER_COMPONENT(EnemyScorpion3);
REGISTER_COMPONENT(EnemyLava3);
REGISTER_COMPONENT(EnemyCentipede3);
REGISTER_COMPONENT(EnemyStone3);
REGISTER_COMPONENT(EnemyRenk);
REGISTER_COMPONENT(EnemySnake4);
REGISTER_COMPONENT(EnemyBee4);
REGISTER_COMPONENT(EnemyGolbin);
REGISTER_COMPONENT(EnemySlime80);
REGISTER_COMPONENT(EnemyToad82);
REGISTER_COMPONENT(EnemyThornyEye84);
REGISTER_COMPONENT(EnemyChildBat);
REGISTER_COMPONENT(EnemyLizard2);
REGISTER_COMPONENT(EnemyCentipede2);
REGISTER_COMPONENT(EnemyMiniBossBird);

float SpeedPulse::Advance() {
    mTime_ += Time::Delta();
    if (mTime_ <= kPulseSeconds) return 0;
    mTime_ = 0;
    // The first turn adds `MOVE1_MULTI` and the next takes the same amount away, so a factor that
    // nobody else changes returns to where it began.
    mUpSpeed_ = !mUpSpeed_;
    return mUpSpeed_ ? Config::MOVE1_MULTI : -Config::MOVE1_MULTI;
}

void EnemyCentipede2::Describe(Fields& fields) {
    PulseWalker::Describe(fields);
    REQUIRED(mDieToxic_);
}

void EnemyCentipede2::Initialze() {
    PulseWalker::Initialze();
    // The last life's death switched this on.
    mDieToxic_->SetActive(false);
}

void EnemyCentipede2::DoDead(float timeWaitTodead) {
    PulseWalker::DoDead(timeWaitTodead);
    mDieToxic_->SetActive(true);
    InforSkillEnemy::SpawnChemical(Position(), atkCurr, kPuddleSeconds);
}

void EnemyMiniBossBird::OnUnActive() {
    BaseEnemy::OnUnActive();
    // Zero is not yet due: the first `Move` takes it below zero, and the one after picks a
    // heading.
    timeChangeDirect_ = 0;
}

void EnemyMiniBossBird::Move() {
    if (timeChangeDirect_ < 0) {
        // The upper bound is left out, so a heading lasts 5 or 6 seconds, plus the frame that
        // passes zero.
        timeChangeDirect_ = Random::Int(5, 7);
        const Vec2 goal = CoreGame::Instance()->Position() + CoreGame::RandomDirection() * kWanderRadius;
        // Only the direction is kept, so the bird flies on past the goal until the next choice.
        direct = Normalized(goal - Position());
    } else {
        timeChangeDirect_ -= Time::Delta();
    }
    speed = mPercentSpeed * GetSpeed();
    body->MovePosition(Position() + direct * (speed * Time::Delta()));
    FaceTowards(direct.x);
}

void EnemyMiniBossBird::OnDeadComplete() {
    CoreGame::Instance()->levelUpMng->LevelUp();
}

}  // namespace game
