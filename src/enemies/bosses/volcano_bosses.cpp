/*
 * Gives the volcano bosses their skills and handles the hiding of two of them. Each `Initialze`
 * runs the base set-up first and then adds skills to it. The rock hides by switching its node off,
 * whereas the lizard stays active and changes its walk and whether it can be targeted.
 */
#include "enemies/bosses/volcano_bosses.h"

#include "enemies/boss_skills/beam_skills.h"
#include "enemies/boss_skills/cued_volleys.h"
#include "enemies/boss_skills/dash_skills.h"
#include "enemies/boss_skills/leap_skills.h"
#include "enemies/boss_skills/placing_skills.h"
#include "enemies/boss_skills/split_skills.h"
#include "enemies/boss_skills/state_skills.h"
#include "engine/scene/fields.h"
#include "hero/bullets/base_bullet.h"

namespace game {

REGISTER_COMPONENT(EnemyBossCentipede3);
REGISTER_COMPONENT(EnemyBossRock);
REGISTER_COMPONENT(EnemyBossLizard);
REGISTER_COMPONENT(EnemyBossRockLava);
REGISTER_COMPONENT(EnemyBossRockLava2);
REGISTER_COMPONENT(EnemyBossLava);

void EnemyBossCentipede3::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossLaze>("skill1", 5, {0, 30});
    AddSkill<SkillBossShootLaze>("skill2", 10, {0, 30});
}

void EnemyBossRock::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossJump>("Jump", 3, {0, 9999});
    AddSkill<SkillBossSpawn>("Spawn", 8, {0, 9999});
}

// `hidden_` changes first, so `IsDestroy` already answers false when the node goes inactive.
void EnemyBossRock::SetHidden(bool hidden) {
    hidden_ = hidden;
    canTarget = !hidden;
    SetActive(!hidden);
}

void EnemyBossLizard::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(gunFire, bullet);
}

void EnemyBossLizard::Initialze() {
    // Cleared ahead of the base set-up, so a walk started in there would be the plain one.
    visible = false;
    EnemyBoss::Initialze();
    bullet->Initlize();
    gunFire->SetActive(false);

    AddSkill<SkillBossFreeFire>("Atk1", 3, {0, 9999});
    AddSkill<SkillBossLizardFastMove>("Atk2", 5, {0, 9999});
    AddSkill<SKillLizard>("Atk3", 2, {0, 9999});
}

void EnemyBossLizard::DoUpdateCharacter() {
    EnemyBoss::DoUpdateCharacter();
    // The battle does not drive the flame, so the boss has to update it along with itself.
    bullet->DoUpdate();
}

// With `visible` set it plays "walk1" and cannot be targeted; otherwise it plays "walk" and can
// be.
void EnemyBossLizard::AnimMove() {
    Play({visible ? "walk1" : "walk", true});
    canTarget = !visible;
}

// The flag changes after `PlayAnim`, so a walk started by that call still goes by the old value.
// The new one counts from the next `AnimMove` on. `Visiable` keeps the same order.
void EnemyBossLizard::UnVisiable() {
    PlayAnim(TypeAnim::Move, /*force=*/true);
    visible = false;
}

void EnemyBossLizard::Visiable() {
    PlayAnim(TypeAnim::Move, /*force=*/true);
    visible = true;
    transLayer->SetActive(true);
}

void EnemyBossRockLava::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillEnemyDamage>("skill1", 10, {0, 15});
    AddSkill<SkillEnemyFastMove1>("skill1", 5, {0, 99});
    AddSkill<SkillEnemyRockLavaFire<BulletEnemyStone>>("skill1", 3, {0, 99});
}

void EnemyBossRockLava2::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillEnemyFastMove2>("skill1", 4, {0, 10});
}

void EnemyBossLava::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossShootLazeLava>("skill1", 6, {0, 10000});
    AddSkill<SkillBossLava1>("skill2", 13, {0, 10000});
}

}  // namespace game
