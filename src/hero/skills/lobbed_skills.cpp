/*
 * Throws objects to chosen landing places: barrels and snowballs in a full ring, boulders in a fan
 * towards an enemy. ReadLevel copies the level's row, the passives scale it, and DoActive spawns
 * each object at the hero, arms it and then gives it its target and the numbers for what it does
 * after landing. Values read from the config or from constants at the throw itself bypass the
 * passives.
 */
#include "hero/skills/lobbed_skills.h"

#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"
#include "hero/bullets/lobbed_bullets.h"
#include "hero/bullets/slow_bullets.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kBucketSpeed = 0.6f;
constexpr float kPuddleSeconds = 5;

constexpr int kCatapultCandidates = 5;
constexpr float kCatapultSight = 30;
// The order decides who flies where: one boulder goes straight, the second to one side, the third
// to the other. An aim of 90 degrees gives 90, 65 and 115.
constexpr std::array kCatapultFanDegrees{0.f, -25.f, 25.f};

constexpr float kSnowballSpeed = 2.5f;

}  // namespace

REGISTER_COMPONENT(SkillChemicalBucket);
REGISTER_COMPONENT(SkillCatapul);
REGISTER_COMPONENT(SkillSlowAreaRandom);

void CfgChemistry::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mDamage, mAOEStart, mRange, mTime);
}

void SkillChemicalBucket::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgChemistry_, noiseHeight_);
}

void SkillChemicalBucket::ReadLevel() {
    countBullet = cfgChemistry_->mNumBullet[level];
    atkBounus = cfgChemistry_->mDamage[level];
    sizeSkillActive = cfgChemistry_->mAOEStart[level];
    timeDelaySkill = cfgChemistry_->mTime[level];
    speedSkillActive = kBucketSpeed;
}

void SkillChemicalBucket::DoActive() {
    // The distance comes straight from the config, so no passive lengthens the throw. The random
    // first angle turns the evenly spaced ring differently from one attack to the next.
    for (const Vec2& place : RingAroundHero(cfgChemistry_->mRange[level], Random::Int(0, 360))) {
        const auto bucket = CoreGame::Instance()->Spawn<BulletThrowBucket>(CoreGame::Hero().Position());
        Arm(*bucket);
        bucket->sizeBucket = sizeSkillActive;
        // A fixed time, which the lifetime passive does not change.
        bucket->timeLifeBucket = kPuddleSeconds;
        bucket->flight->Begin(place, Random::Float(noiseHeight_.x, noiseHeight_.y));
    }
}

void CfgCaptapul::Describe(Fields& fields) {
    REQUIRED(countBullet, bonusAtk, size, lifeTime, timeDelay);
}

void SkillCatapul::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgCaptapul_, noiseHeight_, radius_);
}

void SkillCatapul::ReadLevel() {
    countBullet = cfgCaptapul_->countBullet[level];
    atkBounus = cfgCaptapul_->bonusAtk[level];
    sizeSkillActive = cfgCaptapul_->size[level];
    timeLifeActiveSkill = cfgCaptapul_->lifeTime[level];
    timeDelaySkill = cfgCaptapul_->timeDelay[level];
}

void SkillCatapul::DoActive() {
    CoreGame& core = *CoreGame::Instance();
    const auto enemy = core.GetClosestEnemyWithPlayerRandom(kCatapultCandidates, kCatapultSight);
    // Without a target nothing is thrown, yet the caller still starts a new cool-down.
    if (!enemy) return;

    const Vec2 from = CoreGame::Hero().Position();
    const float aim = AngleOf(enemy->Position() - from);
    for (int i = 0; i < countBullet; ++i) {
        // The enemy gives the direction only; the length is `radius_`, whether it stands nearer or
        // farther. A fourth boulder would make `at` throw an exception.
        const Vec2 landing =
            CoreGame::ClampPos(from + Rotated({radius_, 0}, aim + kCatapultFanDegrees.at(i)));
        const auto boulder = core.Spawn<BulletCatapul>(from);
        Arm(*boulder);
        boulder->timeLifeBucket = timeLifeActiveSkill;
        boulder->flight->Begin(landing, Random::Float(noiseHeight_.x, noiseHeight_.y));
        // Taken from the clamped landing place, since clamping can bend the path away from the
        // angle of the fan.
        boulder->Initlize(Normalized(landing - from));
    }
}

void CfgNail::Describe(Fields& fields) {
    REQUIRED(mSlowTarget, mNumBullet, mDamage, mWidAOE, mTime, mAtkSpeed);
}

void SkillSlowAreaRandom::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgNail_, radius_);
}

void SkillSlowAreaRandom::ReadLevel() {
    countBullet = cfgNail_->mNumBullet[level];
    atkBounus = cfgNail_->mDamage[level];
    sizeSkillActive = cfgNail_->mWidAOE[level];
    timeLifeActiveSkill = cfgNail_->mTime[level];
    timeDelaySkill = cfgNail_->mAtkSpeed[level];
    speedSkillActive = kSnowballSpeed;
}

void SkillSlowAreaRandom::DoActive() {
    for (const Vec2& place : RingAroundHero(radius_, Random::Int(0, 360))) {
        const auto snowball = CoreGame::Instance()->Spawn<BulletSlow>(CoreGame::Hero().Position());
        Arm(*snowball);
        // This and the two values below are set after Arm, which knows nothing of a snowball's
        // target or of the ice it leaves.
        snowball->posTarget = place;
        snowball->sizeArea = sizeSkillActive;
        // Turns the share that is taken into the share that is left: 0.3 becomes 0.7. The config
        // has one value for all levels.
        snowball->percentSlow = 1 - cfgNail_->mSlowTarget;
    }
}

}  // namespace game
