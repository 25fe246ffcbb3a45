/*
 * Each creep here walks first through `BaseEnemy::Move`, then counts a timer down by the frame
 * time and shoots when it runs out. `EnemyRange` and the classes built on it count only within
 * range, while `TimedShooter` counts wherever the hero is. The small classes under `TimedShooter`
 * differ only in the `Shot` they hand to its constructor.
 */
#include "enemies/actors/shooting_enemies.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/shooting.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kLashSeconds = 0.5f;
constexpr float kPuddleSeconds = 3;

}  // namespace

REGISTER_COMPONENT(EnemyRange);
REGISTER_COMPONENT(EnemySpider);
REGISTER_COMPONENT(EnemyTreeMonster);
REGISTER_COMPONENT(EnemyBat86);
REGISTER_COMPONENT(EnemyCrab87);
REGISTER_COMPONENT(EnemyOctopus88);
REGISTER_COMPONENT(EnemyPyramid89);
REGISTER_COMPONENT(EnemySlime81);
REGISTER_COMPONENT(EnemyThornyEye85);
REGISTER_COMPONENT(EnemyToad83);

void EnemyRange::ReLoadData() {
    // A random start spreads the first shots of creeps that load together: with an `atkSpeed` of
    // 2, the first comes after 0 to 2 seconds in range.
    time_ = Random::Float(0, atkSpeed);
}

void EnemyRange::Move() {
    BaseEnemy::Move();
    DoAtk();
}

void EnemyRange::DoAtk() {
    // Out of range the timer stands still and is not reset. A creep with 0.3 seconds left fires
    // 0.3 seconds after the hero comes back.
    if (isDead || disWithCharacter > dataCharacter->atkrange) return;
    time_ -= Time::Delta();
    if (time_ > 0) return;
    time_ = atkSpeed;
    Fire();
}

void EnemyRange::Fire() {
    InforSkillEnemy::EffScaleInOut(*this, 1.4f);
    InforSkillEnemy::ShootBullet<BulletEnemy>({.posStart = Position(),
                                               .direct = DirectionToHero(),
                                               .speed = 0.03f,
                                               .timeLife = 2,
                                               .damage = atkCurr});
}

void EnemySpider::OnDeadComplete() {
    EnemyRange::OnDeadComplete();
    InforSkillEnemy::SpawnChemical(Position(), GetAtk(), kPuddleSeconds);
}

void EnemyTreeMonster::Describe(Fields& fields) {
    EnemyRange::Describe(fields);
    REQUIRED(distance_);
}

void EnemyTreeMonster::ReLoadData() {
    EnemyRange::ReLoadData();
    poseWait_ = 0;
}

void EnemyTreeMonster::DoUpdateSkill() {
    // The call that uses up the wait does not lash, so the next lash comes one call later at the
    // earliest.
    if (poseWait_ > 0) {
        poseWait_ -= Time::Delta();
    } else if (disWithCharacter < distance_) {
        PlayAnim(TypeAnim::Atk);
        poseWait_ = kLashSeconds;
    }
}

void TimedShooter::Describe(Fields& fields) {
    BaseEnemy::Describe(fields);
    OPTIONAL(mFire_);
}

void TimedShooter::ReLoadData() {
    // Starts with a full wait, unlike `EnemyRange`, so the first shot is never immediate.
    mTimeWaitBullet_ = dataCharacter->atkSpeed;
}

void TimedShooter::Move() {
    BaseEnemy::Move();
    mTimeWaitBullet_ -= Time::Delta();
    if (isDead || mTimeWaitBullet_ > 0) return;
    mTimeWaitBullet_ = dataCharacter->atkSpeed;
    CreateBullet();
}

void TimedShooter::CreateBullet() {
    // The bullet's class is picked by name at run time. Without a muzzle node the shot leaves from
    // the creep's own position.
    InforSkillEnemy::ShootBullet(shot_.bullet, {.posStart = mFire_ ? mFire_->Position() : Position(),
                                                .direct = DirectionToHero(),
                                                .size = shot_.size,
                                                .speed = dataCharacter->bulletSpeed * kSpeedUnit,
                                                .timeLife = shot_.timeLife,
                                                .damage = atkCurr});
    GameEff::EffZoomInOut(*this);
}

}  // namespace game
