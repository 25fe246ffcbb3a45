/*
 * Sets up five bosses, each by running the base set-up and then adding its skills. Two of them
 * also turn lost health into size on the way: the bat scales its own node, and the tree monster
 * scales the poison pool it owns. That pool is made at the set-up, moved with the boss on each
 * update, and destroyed when the boss goes inactive.
 */
#include "enemies/bosses/cave_bosses.h"

#include "enemies/actors/shooting.h"
#include "enemies/boss_skills/aimed_volleys.h"
#include "enemies/boss_skills/dash_skills.h"
#include "enemies/boss_skills/placing_skills.h"
#include "enemies/boss_skills/state_skills.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

// What the bat gains in size on its way to death.
constexpr float kBatGrowth = 1.5f;
// At full health; near death it is twice that.
constexpr float kAuraScale = 3;

}  // namespace

REGISTER_COMPONENT(EnemyBossGolbin);
REGISTER_COMPONENT(EnemyBossSnake);
REGISTER_COMPONENT(EnemyBossBat);
REGISTER_COMPONENT(EnemyBossTreeMonster);
REGISTER_COMPONENT(EnemyBossRenk);

void EnemyBossGolbin::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(effDecreDamage);
}

void EnemyBossGolbin::Initialze() {
    EnemyBoss::Initialze();
    // The initialiser in the class covers only a new object; a boss set up again must not start
    // with its shield up.
    shieldDamage = false;
    effDecreDamage->SetActive(false);

    AddSkill<SkillFireBullet>("skill2", 1, {0, 99});
    AddSkill<SkillFireBullet2>("skill3", 3, {0, 99});
    AddSkill<SkillEnemyFastMove3>("skill3", 4, {0, 99});
    AddSkill<SkillShieldDamage>("skill4", 10, {0, 99});
}

void EnemyBossSnake::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossFire1>("Atk1", 2, {0, 99});
    AddSkill<SkillBossFire>("Atk1", 5, {0, 99});
}

void EnemyBossBat::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillEnemyFastMove3>("skill3", 3, {0, 99});
    AddSkill<SkillBossSummonBat>("skill3", 5, {0, 99});
}

void EnemyBossBat::DoUpdateCharacter() {
    EnemyBoss::DoUpdateCharacter();
    const float size = 1 + kBatGrowth * LostHealthShare();
    // The sign of the x scale is kept, so growing never turns the bat round. With half its health
    // lost the size is 1.75, and an x of -1 becomes -1.75.
    node->SetScale({std::copysign(size, node->Scale().x), size});
}

void EnemyBossTreeMonster::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(auraDamage_);
}

void EnemyBossTreeMonster::OnUnActive() {
    EnemyBoss::OnUnActive();
    if (bulletEnemy_) bulletEnemy_->DoDestroy();
    // Forgetting the pool lets the next set-up make a new one.
    bulletEnemy_ = nullptr;
}

void EnemyBossTreeMonster::Initialze() {
    EnemyBoss::Initialze();
    SetPosition({0, 0});
    // The test keeps a repeated set-up from leaving a second pool behind.
    if (!bulletEnemy_) bulletEnemy_ = InforSkillEnemy::SpawnChemical(Position(), auraDamage_, /*time=*/0);

    AddSkill<SkillEnemyDamage>("skill1", 2, {0, 10});
    AddSkill<SkillEnemyFastMove1>("skill1", 4, {0, 10});
    AddSkill<SkillEnemySpawnTree>("skill1", 15, {0, 10});
}

void EnemyBossTreeMonster::DoUpdateCharacter() {
    EnemyBoss::DoUpdateCharacter();
    if (bulletEnemy_) bulletEnemy_->SetPosition(Position());
}

void EnemyBossTreeMonster::Move() {
    EnemyBoss::Move();
    // Three at full health, 4.5 at half. Only the size waits for Move; the position follows on
    // every update.
    if (bulletEnemy_) bulletEnemy_->node->SetScale(kAuraScale * (1 + LostHealthShare()));
}

void EnemyBossRenk::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillEnemyFastMove4>("skill2", 5, {0, 10});
}

}  // namespace game
