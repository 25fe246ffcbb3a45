/*
 * Runs an attack from its numbers to its bullets: a level or passive change rebuilds the numbers,
 * a timer counts down frame by frame, and the attack reads the finished numbers when it fires.
 * Intialize has to come before DoUpdate, because it fills the numbers and clears the timer.
 * BurstSkill puts a second timer behind the first, which spreads one attack over several shots.
 */
#include "hero/skills/base_skill.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "hero/bullets/hero_bullet.h"
#include "hero/character/player_character.h"
#include "hero/skills/passive_skills.h"

namespace game {

namespace {

// The numbers that passives change.
constexpr float BaseSkill::*kScaled[] = {
    &BaseSkill::atkBounus, &BaseSkill::timeDelaySkill,  &BaseSkill::timeLifeActiveSkill,
    &BaseSkill::timeEff,   &BaseSkill::sizeSkillActive, &BaseSkill::speedSkillActive,
};

}  // namespace

void BaseSkill::Describe(Fields& fields) {
    REQUIRED(typeSkill);
    OPTIONAL(isAllawayActive, timeLifeActiveSkill, timeEff, sizeSkillActive, speedSkillActive);
}

void BaseSkill::Intialize() {
    SetActive(true);
    time_ = 0;
    LevelUp(level);
}

void BaseSkill::LevelUp(int newLevel) {
    level = newLevel;
    AdapterPassivePlayer();
}

void BaseSkill::AdapterPassivePlayer() {
    RestoreTemplateValues();
    // This must stand between the other two steps: it overwrites the template's values, and the
    // passives then scale what it wrote.
    ReadLevel();

    const BonusPasstive& passives = CoreGame::Hero().BonusPasstive;
    // This bonus is added, while the others multiply: an attack of 1.5 with a bonus of 0.2 becomes
    // 1.7, and a cool-down of 2 seconds with 0.2 becomes 1.6.
    atkBounus += passives.mBonusAtk;
    timeDelaySkill *= 1 - passives.mBonusSpeedAtk;
    timeLifeActiveSkill *= 1 + passives.mBounsTimeLifeSkill;
    timeEff *= 1 + passives.mBonusTimeEff;
    sizeSkillActive *= 1 + passives.mBonusSizeSkill;
    speedSkillActive *= 1 + passives.mBonusSpeedBullet;
}

void BaseSkill::RestoreTemplateValues() {
    for (int i = 0; i < std::ssize(kScaled); ++i) {
        // During the first call the list grows in step with `i`, so a value is stored and written
        // back unchanged. Later calls find the list full and restore from it.
        if (i == templateValues_.Count()) templateValues_.push_back(this->*kScaled[i]);
        this->*kScaled[i] = templateValues_[i];
    }
}

void BaseSkill::DoUpdate() {
    if (Input::DebugKeyDown("Q")) LevelUpSkill();

    DoMove();
    if (isAllawayActive) {
        DoActiveAllway();
    } else if (time_ > 0) {
        time_ -= Time::Delta();
    } else {
        DoActive();
        time_ = timeDelaySkill;
    }
}

void BaseSkill::LevelUpSkill() {
    if (!IsLevelMax()) LevelUp(level + 1);
}

void BaseSkill::DoAwakePower(const PlayerCharacter& hero) {
    if (IsMaxSkill() && BaseSkillPassive::HasMasteredPairOf(hero, ToInt(typeSkill))) LevelUpSkill();
}

void BaseSkill::OnTriggerEnter(Collider& other) {
    if (other.node->layer != ConfigGame::LayerEnemy) return;
    if (auto* enemy = other.node->TryGet<BaseCharacter>()) enemy->Destroy();
}

float BaseSkill::GetAtk() const {
    return atkBounus * CoreGame::Hero().GetAtk();
}

void BaseSkill::Arm(HeroBullet& bullet) const {
    bullet.OpenUpdate(IsAwakeSkill());
    bullet.node->SetScale(sizeSkillActive);
    bullet.speed = speedSkillActive;
    bullet.timeLife = timeLifeActiveSkill;
    bullet.damage = GetAtk();
}

Vec2 BaseSkill::DirectionToNearest() {
    const auto enemy = CoreGame::Instance()->GetClosestEnemyWithPlayer();
    return enemy ? Normalized(enemy->Position() - CoreGame::Hero().Position())
                 : CoreGame::GetDirectWithPlayer();
}

List<Vec2> BaseSkill::RingAroundHero(float radius, float firstAngle, std::optional<float> step) const {
    List<Vec2> points;
    for (int i = 0; i < countBullet; ++i) {
        // Four bullets from 10 degrees on stand at 10, 100, 190 and 280. With a count of zero the
        // division is not reached.
        const float angle = firstAngle + step.value_or(360.f / countBullet) * i;
        points.push_back(CoreGame::Hero().Position() + CoreGame::DirFromAngle(angle) * radius);
    }
    return points;
}

void BurstSkill::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(fireRate_);
}

void BurstSkill::DoUpdate() {
    BaseSkill::DoUpdate();
    if (ammo_ <= 0) return;
    // This timer runs only while shots are left, so the wait set after a burst's last shot delays
    // the first shot of the next burst.
    if (timeFireRate_ >= 0) {
        timeFireRate_ -= Time::Delta();
        return;
    }
    Shoot();
    timeFireRate_ = fireRate_;
    --ammo_;
}

void CfgStormBreaker::Describe(Fields& fields) {
    REQUIRED(mAOE, mDamage);
}

}  // namespace game
