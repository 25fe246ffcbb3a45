/*
 * Sets up the forest bosses, most of which only add skills. The green mutation lets its animation
 * drive the fight: the end of one clip summons minions, and the blow events of two others call
 * Strike. A skill stores an action beforehand, and Strike runs it at the blow and discards it. The
 * ground marks are switched by index, with one shown at a time.
 */
#include "enemies/bosses/forest_bosses.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/boss_skills/aimed_volleys.h"
#include "enemies/boss_skills/cued_volleys.h"
#include "enemies/boss_skills/dash_skills.h"
#include "enemies/boss_skills/placing_skills.h"
#include "enemies/boss_skills/ring_volleys.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(EnemyMiniBossBear);
REGISTER_COMPONENT(EnemyBossBee);
REGISTER_COMPONENT(EnemyBossGreenMuation);
REGISTER_COMPONENT(EnemyBossFrog);
REGISTER_COMPONENT(EnemyBossMonsterLava);
REGISTER_COMPONENT(EnemyBossEnemyScorpion);

void EnemyMiniBossBear::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillEnemyAtk>("skill1", 2, {0, 999});
    AddSkill<SkillEnemyBearMoveFast>("skill2", 3.5f, {0, 999});
}

void EnemyMiniBossBear::DoGetHitStun(float seconds, float damage) {
    EnemyBoss::DoGetHitStun(seconds, damage);
    // A boss immune to control takes the hit but keeps its skill running.
    if (!IsImmuneToControl()) ResetAllSkills();
}

void EnemyBossBee::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossBee1>("skill2", 2, {0, 10});
    AddSkill<SkillEnemyFastMove5>("skill1", 3, {2, 10});
}

void EnemyBossGreenMuation::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(warings);
}

void EnemyBossGreenMuation::Initialze() {
    EnemyBoss::Initialze();
    ResetWaring();
    // An action armed before this set-up must not go off at the first blow.
    actionSkill = nullptr;
    animSkeleton->onComplete.Set(this, [this](const std::string& clip) {
        // A clip can still finish after the boss has died, and must then raise no minions.
        if (clip == "buff" && !isDead) InforSkillEnemy::SummonRing<EnemyGreenMutation>(Position());
    });
    animSkeleton->onEvent.Set(this, [this](const std::string& clip, const std::string& event) {
        // Clip and event must match as a pair: "atk1" during "attack" is no blow.
        const bool isBlow = (clip == "attack" && event == "atk") || (clip == "attack1" && event == "atk1");
        if (isBlow && !isDead) Strike();
    });

    AddSkill<SkillEnemyGreenMuation1>("skill1", 3, {0, 10});
    AddSkill<SkillEnemyGreenMuation2>("skill2", 5, {0, 10});
    AddSkill<SkillEnemyGreenMuation3>("skill3", 6, {0, 10});
}

void EnemyBossGreenMuation::Strike() {
    GameEff::ShakeScreen();
    // The slot is emptied before the call, so the action may arm the next one without losing it. A
    // blow with nothing armed only shakes the screen.
    if (const Action armed = std::exchange(actionSkill, nullptr)) armed();
}

// The index must lie within the list: 0 to 2 for the rings, 3 for the spot.
void EnemyBossGreenMuation::OpenWaring(int index) const {
    ResetWaring();
    warings[index]->SetActive(true);
}

void EnemyBossGreenMuation::ResetWaring() const {
    for (const Ref<Node>& mark : warings) {
        mark->SetActive(false);
    }
}

void EnemyBossEnemyScorpion::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossFireBullet>("skill1", 3, {0, 10});
}

}  // namespace game
