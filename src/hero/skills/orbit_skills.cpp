/*
 * Keeps saws and lightning balls circling the hero. Both skills copy their level's row into
 * inherited fields in ReadLevel and build their objects from those fields, so a level-up replaces
 * what was circling before. The saw ring is one pooled bullet that follows the hero through a
 * callback. The balls are weapons parented to the skill's own node, which DoActiveAllway moves to
 * the hero and turns before it updates them.
 */
#include "hero/skills/orbit_skills.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/player_character.h"
#include "hero/skills/passive_skills.h"
#include "hero/weapons/weapon_electric.h"

namespace game {

namespace {

constexpr float kRingSpin = 3.8f;
constexpr float kSawScale = 0.75f;
constexpr float kOrbitRadius = 1;

}  // namespace

REGISTER_COMPONENT(SkillDeathSaw);
REGISTER_COMPONENT(SkillElectrix);
REGISTER_COMPONENT(SkillSawWave);

void CfgShield::Describe(Fields& fields) {
    REQUIRED(mRepelTarget, mNumberBullet, mDamage, mRange, mTimeLifeSkill, mSpeedAtk);
}

void SkillDeathSaw::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgShield_);
    OPTIONAL(isConfigSelf_, radiusSaw_, countBullet, atkBounus, timeDelaySkill);
}

void SkillDeathSaw::LevelUp(int newLevel) {
    level = newLevel;
    if (!isConfigSelf_) AdapterPassivePlayer();
    SpawnSaw();
}

// The lookup gives null while the hero lacks the battery, so that is tested before its level.
void SkillDeathSaw::DoAwakePower(const PlayerCharacter& hero) {
    const auto battery = hero.GetSkillPassive(TypePassiveSkill::SkillPassivebattery);
    if (IsMaxSkill() && battery && battery->IsMaxSkill()) LevelUpSkill();
}

void SkillDeathSaw::ReadLevel() {
    countBullet = cfgShield_->mNumberBullet[level];
    atkBounus = cfgShield_->mDamage[level];
    timeLifeActiveSkill = cfgShield_->mTimeLifeSkill[level];
    timeDelaySkill = cfgShield_->mSpeedAtk[level];
    speedSkillActive = kRingSpin;
    // Only the awakened ring gains the extra: with mRepelTarget at 0.25 the scale goes from 0.75
    // to 1.
    sizeSkillActive = kSawScale + (IsAwakeSkill() ? cfgShield_->mRepelTarget : 0);
    // The duration passive widens the ring: a range of 2 with a bonus of 0.5 gives a radius of 3.
    radiusSaw_ = cfgShield_->mRange[level] * (1 + CoreGame::Hero().BonusPasstive.mBounsTimeLifeSkill);
}

// The awakened ring does not run out, so the cool-down must not replace it. LevelUp has already
// spawned it.
void SkillDeathSaw::DoActive() {
    if (!IsAwakeSkill()) SpawnSaw();
}

void SkillDeathSaw::SpawnSaw() {
    CoreGame& core = *CoreGame::Instance();
    if (bullet_) core.myPool->UnActive(*bullet_);

    const auto ring = core.Spawn<BulletSaw>(CoreGame::Hero().Position());
    ring->Initlize();
    ring->actionWaitBullet.Set([ring] { ring->SetPosition(CoreGame::Hero().Position()); });
    ring->damage = GetAtk();
    ring->sizeBullet = sizeSkillActive;
    ring->radiusSaw = radiusSaw_;
    ring->countBullet = countBullet;
    ring->timeLife = IsAwakeSkill() ? 0 : timeLifeActiveSkill;
    ring->speedRotation = speedSkillActive;
    ring->isAwake = IsAwakeSkill();
    ring->SpawnSaw();
    bullet_ = ring;
}

void CfgLightningBall::Describe(Fields& fields) {
    REQUIRED(mNumTurn, mNumBullet, mDamage, mRange);
}

void SkillElectrix::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgLightningBall_, speedRoation_);
}

void SkillElectrix::LevelUp(int newLevel) {
    BaseSkill::LevelUp(newLevel);
    SpawnElectrix();
}

// With no balls out this is true for every enemy, since all_of holds on an empty list.
bool SkillElectrix::IsVailTarget(const BaseEnemy& enemy) const {
    return std::ranges::all_of(weaponElectrics_, [&](const auto& ball) { return ball->IsVailTarget(enemy); });
}

void SkillElectrix::ReadLevel() {
    countBullet = cfgLightningBall_->mNumTurn[level];
    atkBounus = cfgLightningBall_->mDamage[level];
    sizeSkillActive = cfgLightningBall_->mRange[level];
    // The orbit's radius, so that the duration passive widens it.
    timeLifeActiveSkill = kOrbitRadius;
}

void SkillElectrix::SpawnElectrix() {
    CoreGame& core = *CoreGame::Instance();
    // The list is emptied as the old balls go back to the pool, so no released ball stays in it to
    // be updated.
    for (const auto& ball : std::exchange(weaponElectrics_, {})) {
        core.myPool->UnActive(*ball);
    }

    SetPosition(CoreGame::Hero().Position());
    for (int i = 0; i < countBullet; ++i) {
        // The division is between integers: 7 balls stand 51 degrees apart, the last at 306, which
        // leaves 54 to the first. With a count of 0 the loop body never runs, so nothing is
        // divided by zero.
        const int wholeDegrees = 360 / countBullet * i;
        const auto ball = core.Take<WeaponElectric>();
        ball->node->SetParent(node);
        ball->node->SetLocalPosition(CoreGame::DirFromAngle(wholeDegrees) * timeLifeActiveSkill);
        ball->radiusFire = sizeSkillActive;
        ball->atk = GetAtk();
        ball->countBullet = cfgLightningBall_->mNumBullet[level];
        ball->Initilize();
        ball->OpenUpdate(IsAwakeSkill());
        weaponElectrics_.push_back(ball);
    }
}

void SkillElectrix::DoActiveAllway() {
    SetPosition(CoreGame::Hero().Position());
    node->Rotate(speedRoation_);
    for (const auto& ball : weaponElectrics_) {
        ball->DoUpdateWeapon();
    }
}

}  // namespace game
