/*
 * Flies robots beside the hero and lets each fire homing missiles through its own launcher. The
 * skill reads the level and the passives and copies the results into the launcher, which computes
 * no numbers itself. From then on DoMove trails the hero while DoActiveAllway runs the launcher's
 * reload and shots. The second and third robots differ from the first only in how they read the
 * level.
 */
#include "hero/skills/robot_skills.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

// Units a second for a follow speed of 1.
constexpr float kFollowSpeed = 2.4f;
// How far from the launcher a missile starts.
constexpr float kLaunchRadius = 0.2f;

// Both axes draw from the same range, with x as its lower and y as its upper end, so the result
// lies in a square.
Vec2 RandomOffset(Vec2 range) {
    const float x = Random::Float(range.x, range.y);
    const float y = Random::Float(range.x, range.y);
    return {x, y};
}

}  // namespace

REGISTER_COMPONENT(WeaponMissibleHoming);
REGISTER_COMPONENT(SkillRobotAutoAim01);
REGISTER_COMPONENT(SkilRobotAutoAim02);
REGISTER_COMPONENT(SkillRobotAutoAim03);

void CfgAngelDevil::Describe(Fields& fields) {
    REQUIRED(mRange, mSpeedAtk, mNumBulletAngel, mDamageAngel, mNumBulletDevil, mDamageDevil);
}

void WeaponMissibleHoming::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(animationCurves_, noiseAngle_, noisePos_, typeAutoBot_);
}

void WeaponMissibleHoming::DoActiveWeapon() {
    const auto target = CoreGame::Instance()->GetEnemyRandomWithSize(Position(), range);
    // The shot is spent even so, since DoUpdateWeapon lowers the ammunition whether or not a
    // missile left.
    if (!target) return;
    const auto missile = CoreGame::Instance()->Spawn<BulletMissibleHoming>(Position());
    missile->speed = speedBulletActive;
    // The plain `atk` is used because AdapterPassivePlayer has already put the skill's finished
    // damage there. GetAtk would apply the launcher's own factor on top.
    missile->damage = atk;
    missile->posInit = Position() + Normalized(Random::InsideUnitCircle()) * kLaunchRadius;
    missile->posTarget = target->Position() + RandomOffset(noisePos_);
    // The names cross here: noiseAngle_ feeds the missile's NoisePos, while noisePos_ scatters the
    // point it aims at.
    missile->NoisePos = RandomOffset(noiseAngle_);
    missile->moveCurve = Random::Pick(animationCurves_);
    missile->node->SetScale(sizeSkillActive);
    missile->OpenImgBullet(typeAutoBot_);
    missile->Initlize();
    GameEff::EffZoomInOut(*missile);
}

void SkillRobotAutoAim01::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgAngelDevil_, disToPlayer_, speed_, mainWeapon_);
}

void SkillRobotAutoAim01::Intialize() {
    mainWeapon_->Initilize();
    BaseSkill::Intialize();
    SetPosition(CoreGame::Hero().Position() + disToPlayer_);
}

void SkillRobotAutoAim01::AdapterPassivePlayer() {
    // The base call comes first, because the lines below copy this skill's fields to the launcher.
    BaseSkill::AdapterPassivePlayer();
    mainWeapon_->countBullet = countBullet;
    mainWeapon_->range = sizeSkillActive;
    mainWeapon_->fireReload = timeDelaySkill;
    mainWeapon_->speedBulletActive = speedSkillActive;
    // This skill's own sizeSkillActive holds the firing range, so the missile's scale is taken
    // straight from the passive: a bonus of 0.2 gives 1.2.
    mainWeapon_->sizeSkillActive = 1 + CoreGame::Hero().BonusPasstive.mBonusSizeSkill;
    mainWeapon_->atk = GetAtk();
}

void SkillRobotAutoAim01::ReadLevel() {
    sizeSkillActive = cfgAngelDevil_->mRange[level];
    timeDelaySkill = cfgAngelDevil_->mSpeedAtk[level];
    speedSkillActive = 1;
    atkBounus = cfgAngelDevil_->mDamageAngel[level];
    countBullet = cfgAngelDevil_->mNumBulletAngel[level];
}

void SkillRobotAutoAim01::DoMove() {
    const Vec2 post = CoreGame::Hero().Position() + disToPlayer_;
    // The step is scaled by the frame time: a speed_ of 2 follows at 4.8 units a second.
    SetPosition(MoveTowards(Position(), post, speed_ * kFollowSpeed * Time::Delta()));
}

void SkilRobotAutoAim02::ReadLevel() {
    // The shared numbers are read first, then damage and count are overwritten. In the other order
    // the angel's values would win.
    SkillRobotAutoAim01::ReadLevel();
    atkBounus = cfgAngelDevil_->mDamageDevil[level];
    countBullet = cfgAngelDevil_->mNumBulletDevil[level];
}

void SkillRobotAutoAim03::ReadLevel() {
    // Set before the read, so that each list is indexed at the awakened level, whatever level was
    // asked for.
    level = ConfigGame::LevelAwakePower;
    SkillRobotAutoAim01::ReadLevel();
}

}  // namespace game
