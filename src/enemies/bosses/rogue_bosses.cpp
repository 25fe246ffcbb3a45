/*
 * Sets up six bosses, mostly by adding skills after the base set-up; some skills serve more than
 * one boss. The monkey also watches its health on each update and speeds up once when it runs low.
 * The elephant starts with its shield down, and the flag and picture it keeps for that are what
 * its shield skill switches.
 */
#include "enemies/bosses/rogue_bosses.h"

#include "enemies/boss_skills/aimed_volleys.h"
#include "enemies/boss_skills/cued_volleys.h"
#include "enemies/boss_skills/dash_skills.h"
#include "enemies/boss_skills/leap_skills.h"
#include "enemies/boss_skills/ring_volleys.h"
#include "enemies/boss_skills/state_skills.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

// Below this share of its health the monkey gains that much speed.
constexpr float kEnragedHealth = 0.2f;
constexpr float kEnragedSpeed = 0.5f;

}  // namespace

REGISTER_COMPONENT(EnemyBossDumbMonkey);
REGISTER_COMPONENT(EnemyBossElephan);
REGISTER_COMPONENT(EnemyBossRobot);
REGISTER_COMPONENT(EnemyBossUmboo);
REGISTER_COMPONENT(EnemyBossMadMan);
REGISTER_COMPONENT(EnemyBossOpOp);

void EnemyBossDumbMonkey::OnUnActive() {
    EnemyBoss::OnUnActive();
    // Lets the monkey be enraged again when it is next used.
    enraged_ = false;
}

void EnemyBossDumbMonkey::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillBossMonkeyFire>("skill2", 8, {0, 10000});
    AddSkill<SkillBossMonkey>("skill1", 5, {0, 10000});
}

void EnemyBossDumbMonkey::DoUpdateCharacter() {
    EnemyBoss::DoUpdateCharacter();
    // The health test must stand first, because the exchange sets the flag as it reads it; the
    // other way round, the first update at full health would use up the bonus. Of 1000, 200 left
    // is not yet low enough and 199 is. Healing later does not take the speed back. The base
    // update has by then recorded the maximum.
    if (hpCurr / hpInit < kEnragedHealth && !std::exchange(enraged_, true)) speedIncre += kEnragedSpeed;
}

void EnemyBossElephan::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(effShield);
}

void EnemyBossElephan::Initialze() {
    EnemyBoss::Initialze();
    // Flag and picture are reset together, so that the shield shown is the shield in force.
    shiled = false;
    effShield->SetActive(false);

    AddSkill<SkillEnemyElephan1>("skill3", 5, {0, 99});
    AddSkill<SkillEnemyBossFire1<BulletEnemyShockWave>>("skill3", 3, {0, 99});
    AddSkill<EnemySkillShield>("skill4", 10, {0, 99});
}

void EnemyBossRobot::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SkillRobotFire2>("skill3", 7, {0, 99});
    AddSkill<SkillRobotFire1>("skill3", 5, {0, 99});
}

void EnemyBossUmboo::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SKillOpOp>("skill3", 5, {0, 99});
    AddSkill<SkillEnemyUmboo>("skill3", 10, {0, 99});
}

void EnemyBossMadMan::Initialze() {
    EnemyBoss::Initialze();
    // The skill is general: the template argument picks the bullet, and the parameters give its
    // speed and lifetime for this boss.
    AddSkill<SkillEnemyBossFire2<BulletEnemyStone>>("skill1", 3, {0, 10000})
        .AddParam({.speed = 8, .timeLife = 10});
    AddSkill<SkillFastMoveMadMan>("skill2", 5, {0, 10000});
    AddSkill<SKillAutoHeal>("skill3", 30, {0, 10000});
}

void EnemyBossOpOp::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(posStart);
}

void EnemyBossOpOp::Initialze() {
    EnemyBoss::Initialze();
    AddSkill<SKillOpOp>("skill2", 2, {0, 10000});
    AddSkill<SKillOpOp1>("skill2", 5, {0, 10000});
}

}  // namespace game
