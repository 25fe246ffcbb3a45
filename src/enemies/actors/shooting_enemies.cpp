#include "enemies/actors/shooting_enemies.h"

#include "battle/core/game_eff.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kLashSeconds = 0.5f;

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
    time_ = Random::Float(0, atkSpeed);
}

void EnemyRange::Move() {
    BaseEnemy::Move();
    if (isDead || disWithCharacter > dataCharacter->atkrange) return;
    time_ -= Time::Delta();
    if (time_ > 0) return;
    time_ = atkSpeed;
    Fire();
}

void EnemyRange::Fire() {
    // JOIN(InforSkillEnemy): a BulletEnemy from Position() along DirectionToHero(), damage atkCurr, 2 s,
    // speed 0.03; EffScaleInOut(*this, 1.4f)
}

void EnemySpider::OnDeadComplete() {
    EnemyRange::OnDeadComplete();
    // JOIN(BulletEnemyChemical): a puddle at Position() for 3 s with damage GetAtk()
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
    // JOIN(InforSkillEnemy): ShootBullet of shot_ from mFire_ (else Position()) along DirectionToHero(),
    // speed dataCharacter->bulletSpeed / 100, damage atkCurr
    GameEff::EffZoomInOut(*this);
}

}  // namespace game
