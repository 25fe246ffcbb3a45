/*
 * Carries lobbed bullets along a straight line and adds height from a curve. `StartMove` must come
 * before the first move of each use, because `OnUnActive` resets the time but leaves the old spots
 * in place. The curve comes from the shared graph or from the bullet's own fields.
 */
#include "enemies/bullets/lobbed_bullets.h"

#include "battle/core/graph.h"
#include "enemies/actors/shooting.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kArcHeight = 3;
constexpr float kPuddleSeconds = 120;

}  // namespace

REGISTER_COMPONENT(BulletEnemyMoveToPositon);
REGISTER_COMPONENT(BulletBananaTrap);
REGISTER_COMPONENT(BulletEnemy4);

void LobbedBullet::StartMove(Vec2 posInit, Vec2 posTarget) {
    posInit_ = posInit;
    posTarget_ = posTarget;
}

void LobbedBullet::DoMove() {
    timeCurve_ += Time::Delta();
    const float height = kArcHeight * Clamp01(animCurce_.Evaluate(timeCurve_));
    // From (0, 0) to (4, 0), half a second in and with a curve value of 1, it is at (2, 3).
    SetPosition(Lerp(posInit_, posTarget_, timeCurve_) + Vec2{0, height});
    if (timeCurve_ >= 1) DoneAnim();
}

void LobbedBullet::OnUnActive() {
    BulletEnemy::OnUnActive();
    timeCurve_ = 0;
}

void BulletEnemyMoveToPositon::Initlize(Vec2 direction) {
    LobbedBullet::Initlize(direction);
    animCurce_ = Graph::Instance()->animPingPong;
}

void BulletBananaTrap::Initlize(Vec2 direction) {
    BulletEnemyMoveToPositon::Initlize(direction);
    ignoreArmor = true;
}

void BulletEnemy4::Describe(Fields& fields) {
    LobbedBullet::Describe(fields);
    REQUIRED(animCurce_);
}

void BulletEnemy4::DoneAnim() {
    DoDestroy();
    InforSkillEnemy::SpawnChemical(Position(), damage, kPuddleSeconds);
}

}  // namespace game
