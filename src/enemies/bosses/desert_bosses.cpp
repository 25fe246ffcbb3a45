/*
 * Sets up the desert bosses and handles what happens when a charge meets the hero. The shared base
 * hides the dust and clears the charge flag before a boss adds its skills. On contact the base
 * resets the charge skill if the flag is set, and the sand boss then also moves its own charge on
 * a step. The smaller spiders get their skills through the big spider's set-up.
 */
#include "enemies/bosses/desert_bosses.h"

#include "battle/core/core_game.h"
#include "enemies/boss_skills/aimed_volleys.h"
#include "enemies/boss_skills/charge_skills.h"
#include "enemies/boss_skills/leap_skills.h"
#include "enemies/boss_skills/placing_skills.h"
#include "enemies/boss_skills/ring_volleys.h"
#include "enemies/boss_skills/split_skills.h"
#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(DesertBoss);
REGISTER_COMPONENT(EnemyBossScorpion2);
REGISTER_COMPONENT(EnemyBossCentipede2);
REGISTER_COMPONENT(EnemyBossSand2);
REGISTER_COMPONENT(EnemyBossSpider2);
REGISTER_COMPONENT(EnemyBossSpiderSmall1);
REGISTER_COMPONENT(EnemyBossSpiderSmall2);

void DesertBoss::Describe(Fields& fields) {
    EnemyBoss::Describe(fields);
    REQUIRED(mFxBui, mCollider);
}

void DesertBoss::Initialze() {
    EnemyBoss::Initialze();
    mIsRuningSkill1 = false;
    mFxBui->SetActive(false);
}

void DesertBoss::DoEngagePlayer(BaseCharacter& target) {
    EnemyBoss::DoEngagePlayer(target);
    // Reading the flag also clears it, so one charge is reset once however long the two stay in
    // touch. Contact outside a charge leaves the skill alone.
    if (std::exchange(mIsRuningSkill1, false)) ResetSkill("skill1");
}

void EnemyBossScorpion2::Initialze() {
    DesertBoss::Initialze();
    mPosEndChemical = {};

    AddSkill<SkillScorpionBs1>("skill1", 5, {0, 10000});
    AddSkill<SkillScorpionBs2>("skill2", 15, {0, 10000});
    AddSkill<SkillScorpionBs3>("skill3", 12, {0, 10000});
}

void EnemyBossCentipede2::Describe(Fields& fields) {
    DesertBoss::Describe(fields);
    REQUIRED(SPPART, mFxSplist);
}

void EnemyBossCentipede2::Initialze() {
    DesertBoss::Initialze();
    mFxSplist->SetActive(false);

    AddSkill<SkillCentipedeBs1>("skill1", 2, {0, 10000});
    AddSkill<SkillCentipedeBs2>("skill2", 5, {0, 10000});
}

void EnemyBossSand2::Initialze() {
    DesertBoss::Initialze();
    // Step and trail both belong to one charge, so a boss that is set up again starts without the
    // remains of the last.
    mStepSk1 = Step::Idle;
    mPosEndSand = {};

    AddSkill<SkillSandBs1>("skill1", 3, {0, 10000});
    AddSkill<SkillSandBs2>("skill2", 6, {0, 10000});
    AddSkill<SkillSandBs3>("skill3", 10, {0, 10000});
}

void EnemyBossSand2::DoEngagePlayer(BaseCharacter& target) {
    DesertBoss::DoEngagePlayer(target);
    // Only a charge under way is moved on. Contact while idle, underground or surfacing leaves the
    // step unchanged.
    if (mStepSk1 == Step::Charging) mStepSk1 = Step::Underground;
}

void EnemyBossSpider2::Initialze() {
    DesertBoss::Initialze();
    AddSkill<SkillSpriderShoot>("skill1", 5, {0, 10000});
    AddSkill<SkillSpiderBs2>("skill2", 2, {0, 10000});
    AddSkill<SKillOpOp>("skill3", 3, {0, 10000});
}

template <class Spider>
void EnemyBossSpider2::SplitInto(float gap) const {
    for (const float offset : {0.f, gap}) {
        // One spider appears on the spot, the other to its side: a gap of 1.2 puts it at (1.2,
        // -1.2) from the parent.
        const Ref<Spider> spider = CoreGame::Instance()->Spawn<Spider>(Position() + Vec2{offset, -offset});
        spider->onEff = false;
        spider->Initialze();
        // Comes after the set-up and sets both values, so the small spider starts at full health.
        // The half is of the parent's maximum: 800 gives 400, however hurt the parent is.
        spider->hpCurr = spider->hpInit = hpInit / 2;
        spider->atkCurr = atkCurr / 2;
        spider->body->kinematic = false;
    }
}

void EnemyBossSpider2::Split() {
    SplitInto<EnemyBossSpiderSmall1>(1.2f);
}

void EnemyBossSpiderSmall1::Split() {
    SplitInto<EnemyBossSpiderSmall2>(0.6f);
}

void EnemyBossSpiderSmall2::Initialze() {
    EnemyBossSpider2::Initialze();
    body->kinematic = false;
}

}  // namespace game
