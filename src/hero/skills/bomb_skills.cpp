/*
 * Lays bombs in a ring, with LayRing doing the work that the three skills share. A skill reads its
 * numbers, the passives scale them, and DoActive picks the first angle, the spacing and the bombs'
 * lifetime. LayRing spawns and sends off the bombs and returns them, so that the caller can set
 * what is special to its kind, such as fallout or stun.
 */
#include "hero/skills/bomb_skills.h"

#include "engine/scene/fields.h"
#include "hero/bullets/bombs.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

// Units a second.
constexpr float kSlideSpeed = 2;
constexpr float kEvolvedSlideSpeed = 1;
// Evolved bombs are spaced for five, however many there are.
constexpr float kEvolvedStepDegrees = 72;
// Handed straight to LayRing, so passives do not stretch it.
constexpr float kEvolvedBombSeconds = 10;
// Passes through `timeLifeActiveSkill`, so passives do stretch it: a bonus of 0.25 makes it 10
// seconds.
constexpr float kFalloutSeconds = 8;
constexpr int kNuclearScatterDegrees = 30;

}  // namespace

REGISTER_COMPONENT(SkillBomb);
REGISTER_COMPONENT(SkillNuclear);
REGISTER_COMPONENT(SkillBombStun);

void MineSkill::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(radius_);
}

// The body is in this source file, so skills defined elsewhere cannot instantiate it with a new
// kind of bomb unless it moves to the header.
template <class Mine>
List<Ref<Mine>> MineSkill::LayRing(float firstAngle, std::optional<float> step, float lifetime) const {
    List<Ref<Mine>> mines;
    for (const Vec2& place : RingAroundHero(radius_, firstAngle, step)) {
        const auto mine = CoreGame::Instance()->Spawn<Mine>(CoreGame::Hero().Position());
        Arm(*mine);
        // Each kind of bomb, and its blast, has only the one look.
        mine->OpenUpdate(false);
        // Replaces the lifetime from Arm, because the nuclear skill uses that field for its
        // fallout rather than for the bomb.
        mine->timeLife = lifetime;
        mine->radiusExplosion = sizeSkillActive;
        mine->Lay(place);
        mines.push_back(mine);
    }
    return mines;
}

void CfgBomb::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mDamage, mAOE, mSpeedAtk, mTime);
}

void SkillBomb::Describe(Fields& fields) {
    MineSkill::Describe(fields);
    REQUIRED(cfgBomb_);
}

void SkillBomb::ReadLevel() {
    // Writes the capped level back into the field. A further level-up thus lands on the last
    // ordinary level again, and the skill never counts as awakened.
    level = Clamp(level, 0, ConfigGame::LevelAwakePower - 1);
    countBullet = cfgBomb_->mNumBullet[level];
    atkBounus = cfgBomb_->mDamage[level];
    sizeSkillActive = cfgBomb_->mAOE[level];
    timeDelaySkill = cfgBomb_->mSpeedAtk[level];
    timeLifeActiveSkill = cfgBomb_->mTime[level];
    speedSkillActive = kSlideSpeed;
}

void SkillBomb::DoActive() {
    LayRing<BulletBomb>(Random::Int(0, 360), std::nullopt, timeLifeActiveSkill);
}

void CfgNuclearBomb::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mDamage, mAOE, mSpeedAtk);
}

void SkillNuclear::Describe(Fields& fields) {
    MineSkill::Describe(fields);
    REQUIRED(cfgNuclearBomb_);
}

void SkillNuclear::ReadLevel() {
    countBullet = cfgNuclearBomb_->mNumBullet;
    atkBounus = cfgNuclearBomb_->mDamage;
    sizeSkillActive = cfgNuclearBomb_->mAOE;
    timeDelaySkill = cfgNuclearBomb_->mSpeedAtk;
    timeLifeActiveSkill = kFalloutSeconds;
    speedSkillActive = kEvolvedSlideSpeed;
}

void SkillNuclear::DoActive() {
    // The small random turn keeps successive rings from matching: from 10 degrees, three bombs go
    // to 10, 82 and 154. A sixth bomb would share the first one's place, as five steps make a full
    // circle.
    const int firstAngle = Random::Int(0, kNuclearScatterDegrees);
    for (const auto& bomb :
         LayRing<BulletBombNuclear>(firstAngle, kEvolvedStepDegrees, kEvolvedBombSeconds)) {
        bomb->timeLifeExplosionNuclear = timeLifeActiveSkill;
    }
}

void CfgStunBomb::Describe(Fields& fields) {
    CfgNuclearBomb::Describe(fields);
    REQUIRED(mTime);
}

void SkillBombStun::Describe(Fields& fields) {
    MineSkill::Describe(fields);
    REQUIRED(cfgStunBomb_);
}

void SkillBombStun::ReadLevel() {
    countBullet = cfgStunBomb_->mNumBullet;
    atkBounus = cfgStunBomb_->mDamage;
    sizeSkillActive = cfgStunBomb_->mAOE;
    timeDelaySkill = cfgStunBomb_->mSpeedAtk;
    timeEff = cfgStunBomb_->mTime;
    speedSkillActive = kEvolvedSlideSpeed;
}

void SkillBombStun::DoActive() {
    for (const auto& bomb : LayRing<BulletBombStun>(0, kEvolvedStepDegrees, kEvolvedBombSeconds)) {
        // Only its blast grows.
        bomb->node->SetScale(1);
        // Already scaled by the passives: a stun of 2 seconds with a bonus of 0.5 lasts 3.
        bomb->timeStun = timeEff;
    }
}

}  // namespace game
