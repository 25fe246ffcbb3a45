/*
 * Gives some mini-bosses their own attacks and remains on top of what `EnemyMiniBoss` does. The
 * overrides call the base first and then add their part, because the base set-up empties the skill
 * list and resets the body. Timed attacks hang on `Move`, so they pause whenever the boss does not
 * walk. Puddles and stings take their damage from `atkCurr`.
 */
#include "enemies/actors/mini_bosses.h"

#include "enemies/actors/shooting.h"
#include "enemies/boss_skills/aimed_volleys.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kTrailLife = 8;
constexpr float kDeathPuddleLife = 3;
// Of the scorpion's attack.
constexpr float kStingShare = 0.9f;

// Only the look grows with `scale`: the reach stays a plain puddle's.
void LeavePuddle(const BaseEnemy& dead, float scale) {
    InforSkillEnemy::SpawnChemical(dead.Position(), dead.atkCurr, kDeathPuddleLife)->node->SetScale(scale);
}

}  // namespace

REGISTER_COMPONENT(EnemyMiniBossSpider);
REGISTER_COMPONENT(EnemyMiniBossGreenMutation);
REGISTER_COMPONENT(EnemyMiniBossSnake);
REGISTER_COMPONENT(EnemyMiniBossBear2);
REGISTER_COMPONENT(EnemyMiniBossDesertTree2);
REGISTER_COMPONENT(EnemyMiniBossScropion3);
REGISTER_COMPONENT(EnemyMiniBossRockLava);
REGISTER_COMPONENT(EnemyMiniBossRock);
REGISTER_COMPONENT(EnemyMiniBossCentipede3);
REGISTER_COMPONENT(EnemyMiniBossLizard3);
REGISTER_COMPONENT(EnemyMiniBossRenk);
REGISTER_COMPONENT(EnemyMiniBossSnake4);
REGISTER_COMPONENT(EnemyMiniBossBee4);
REGISTER_COMPONENT(EnemyMiniBossGolbin);
REGISTER_COMPONENT(EnemyMiniBossGolbin2);
REGISTER_COMPONENT(EnemyMiniBossScorpion3);
REGISTER_COMPONENT(EnemyMiniBossScropion);
REGISTER_COMPONENT(EnemyMiniBossButterFly);
REGISTER_COMPONENT(EnemyMiniBossBee);
REGISTER_COMPONENT(EnemyMiniBossCentipede2);
REGISTER_COMPONENT(EnemyMiniBossLizard2);
REGISTER_COMPONENT(EnemyMiniBossScorpion2);
REGISTER_COMPONENT(EnemyMiniBossScorpionChild2);

void EnemyMiniBossButterFly::Initialze() {
    EnemyMiniBoss::Initialze();
    // A new life starts a new trail, without the place where the last one ended.
    mPosEndChemical_ = {};
}

void EnemyMiniBossButterFly::Move() {
    EnemyMiniBoss::Move();
    // The pause of 10 seconds runs out first, then the 3 seconds of laying. The frame that finds
    // both used up only winds them up again.
    if (mTimeWaitAct_ > 0) {
        mTimeWaitAct_ -= Time::Delta();
    } else if (mTimeAct_ > 0) {
        mTimeAct_ -= Time::Delta();
        GenChemical();
    } else {
        mTimeWaitAct_ = kTrailPause;
        mTimeAct_ = kTrailSeconds;
    }
}

void EnemyMiniBossButterFly::GenChemical() {
    // `IsDue` decides by position whether the next puddle is laid, so this may be called every
    // frame.
    if (mPosEndChemical_.IsDue(Position())) InforSkillEnemy::SpawnChemical(Position(), atkCurr, kTrailLife);
}

void EnemyMiniBossButterFly::OnDeadComplete() {
    EnemyMiniBoss::OnDeadComplete();
    // This puddle appears when the dying is over, whereas the bee and the centipede leave theirs
    // as it begins.
    LeavePuddle(*this, 2);
}

void EnemyMiniBossBee::Initialze() {
    EnemyMiniBoss::Initialze();
    // The band starts at 0, so the cooldown runs at any distance up to `atkRange`.
    AddSkill<SkillEnemyBeeShoot>("skill1", atkSpeed, {0, atkRange});
}

void EnemyMiniBossBee::DoDead(float timeWaitTodead) {
    EnemyMiniBoss::DoDead(timeWaitTodead);
    LeavePuddle(*this, 2);
}

void EnemyMiniBossCentipede2::DoDead(float timeWaitTodead) {
    EnemyMiniBoss::DoDead(timeWaitTodead);
    LeavePuddle(*this, 1.5f);
}

void EnemyMiniBossScorpion2::Describe(Fields& fields) {
    PulseMiniBoss::Describe(fields);
    REQUIRED(mPosBullet_);
}

void EnemyMiniBossScorpion2::Initialze() {
    PulseMiniBoss::Initialze();
    // `EnemyMiniBoss::Initialze` makes the body kinematic, so this has to come after it.
    body->kinematic = false;
}

void EnemyMiniBossScorpion2::ReLoadData() {
    PulseMiniBoss::ReLoadData();
    // The first shot waits a full interval too.
    mTimeWaitBullet_ = dataCharacter->atkSpeed;
}

void EnemyMiniBossScorpion2::Move() {
    PulseMiniBoss::Move();
    mTimeWaitBullet_ -= Time::Delta();
    if (mTimeWaitBullet_ > 0) return;
    mTimeWaitBullet_ = dataCharacter->atkSpeed;
    Shoot();
}

void EnemyMiniBossScorpion2::Shoot() const {
    const Vec2 muzzle = mPosBullet_->Position();
    const Ref<BulletEnemy1> sting = CoreGame::Instance()->Spawn<BulletEnemy1>(muzzle);
    sting->speed = dataCharacter->bulletSpeed * kSpeedUnit;
    // An attack of 20 gives a sting of 18.
    sting->damage = atkCurr * kStingShare;
    // Aimed from the muzzle, not from the body's centre, so that the line passes through the hero.
    sting->Initlize(Hero().Position() - muzzle);
    sting->immumne = true;
}

void EnemyMiniBossScorpionChild2::Initialze() {
    // Must come before the set-up, which would otherwise move the hatchling to a landing spot near
    // the hero and lift its look.
    onEff = false;
    EnemyMiniBossScorpion2::Initialze();
}

}  // namespace game
