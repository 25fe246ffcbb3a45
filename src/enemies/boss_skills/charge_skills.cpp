/*
 * Moves desert bosses in straight lines towards the hero. A run picks a target and then moves one
 * step a frame, so the target stays fixed while the hero walks on. What a run switches on, such as
 * the dust or the charge flag, is undone through AtEnd, which also covers a run that stops early.
 * The sand boss adds a dive and a return, and mStepSk1 tells its routines which phase it is in.
 */
#include "enemies/boss_skills/charge_skills.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/shooting.h"
#include "enemies/bosses/desert_bosses.h"
#include "enemies/bullets/ground_hazards.h"

namespace game {

namespace {

// Of the scorpion's and the centipede's charge: units, and units a second.
constexpr float kReach = 7;
constexpr float kSpeed = 5;

constexpr float kTrailSeconds = 3;

using SandStep = EnemyBossSand2::Step;

}  // namespace

// Arranges only the switching off of mFxBui. The scorpion switches it on at once, the centipede
// after its first wind-up.
void ChargeSkill::BeginCharge() {
    DesertBoss& boss = Boss<DesertBoss>();
    boss.mIsRuningSkill1 = true;
    AtEnd([&boss] {
        boss.mFxBui->SetActive(false);
        boss.mIsRuningSkill1 = false;
    });
}

Routine SkillScorpionBs1::Run() {
    constexpr float kWindUpSeconds = 0.3f;

    auto& scorpion = Boss<EnemyBossScorpion2>();
    // Aimed before the wind-up, so the hero has 0.3 seconds to leave the line. The full 7 units at
    // 5 units a second then take 1.4 seconds.
    const Vec2 target = TowardsHero(kReach);
    scorpion.PlayAnim(TypeAnim::Skill1);
    BeginCharge();
    scorpion.mFxBui->SetActive(true);
    WaringToWard(Origin(), target);
    co_await WindUp(kWindUpSeconds);

    GameEff::ShakeScreen();
    while (!StepTowards(target, kSpeed)) {
        GenChemical();
        co_await NextFrame();
    }
}

void SkillScorpionBs1::GenChemical() const {
    constexpr float kPoisonShare = 0.5f;
    if (!Boss<EnemyBossScorpion2>().mPosEndChemical.IsDue(Origin())) return;
    InforSkillEnemy::SpawnChemical(Origin(), Attack() * kPoisonShare, kTrailSeconds);
}

Routine SkillCentipedeBs1::Run() {
    static constexpr float kWindUpSeconds[] = {0.5f, 0.3f, 0.3f};

    BeginCharge();
    for (const float seconds : kWindUpSeconds) {
        co_await WindUp(seconds);
        // Aimed after the wind-up, so the arrow appears in the same frame as the first step.
        const Vec2 target = TowardsHero(kReach);
        Boss<DesertBoss>().mFxBui->SetActive(true);
        WaringToWard(Origin(), target);
        co_await SlideFacingHero(target, kSpeed);
    }
    co_await NextFrame();
}

Routine SkillSpiderBs1::Run() {
    constexpr float kWindUpSeconds = 0.5f;
    constexpr float kExtraSpeed = 1.5f;

    const Vec2 target = HeroSpot();
    BeginCharge();
    ShowSmoke(true);
    WaringToWard(Origin(), target);
    co_await WindUp(kWindUpSeconds);
    co_await SlideTo(target, enemy->mPercentSpeed + kExtraSpeed);
}

Routine SkillSandBs1::Run() {
    auto& sand = Boss<EnemyBossSand2>();
    sand.PlayAnim(TypeAnim::Skill1);
    sand.mStepSk1 = SandStep::Charging;
    sand.mFxBui->SetActive(true);
    // A run that stops underground would otherwise leave the collider off. HideFromTargeting
    // restores canTarget in the same way.
    AtEnd([&sand] {
        sand.mStepSk1 = SandStep::Idle;
        sand.mCollider->SetEnabled(true);
        sand.mFxBui->SetActive(false);
    });
    co_await UpdateStep1(HeroSpot());
    CallStep2();
    co_await UpdateStep2();
    co_await AnimEnd();
}

Routine SkillSandBs1::UpdateStep1(Vec2 target) const {
    constexpr float kExtraSpeed = 3;

    const auto& sand = Boss<EnemyBossSand2>();
    co_await NextFrame();
    // The phase is tested first, so a change of mStepSk1 from elsewhere ends the charge without
    // another step.
    while (sand.mStepSk1 == SandStep::Charging && !StepTowards(target, sand.mPercentSpeed + kExtraSpeed)) {
        GenBulletSand();
        co_await NextFrame();
    }
}

void SkillSandBs1::CallStep2() {
    auto& sand = Boss<EnemyBossSand2>();
    sand.mStepSk1 = SandStep::Underground;
    sand.mCollider->SetEnabled(false);
    HideFromTargeting();
    sand.mFxBui->SetActive(false);
    PlayClip("jump_down");
}

Routine SkillSandBs1::UpdateStep2() {
    constexpr float kUndergroundSeconds = 2.8f;
    // The last part of that time, in which the spot is marked.
    constexpr float kWarningSeconds = 0.5f;

    // Waits 2.3 seconds, then takes the hero's spot and marks it for the last 0.5. The exit is not
    // updated after that, so the boss comes up on the mark even if the hero has left it.
    co_await Seconds(kUndergroundSeconds - kWarningSeconds);
    const Vec2 exit = HeroSpot();
    WaringToWard(exit);
    co_await Seconds(kWarningSeconds);

    auto& sand = Boss<EnemyBossSand2>();
    sand.mStepSk1 = SandStep::Surfacing;
    PlayClip("jump_up");
    sand.mCollider->SetEnabled(true);
    // Ends the hiding here; otherwise it would last until the run ends, after the clip.
    sand.canTarget = true;
    sand.SetPosition(exit);
}

void SkillSandBs1::GenBulletSand() const {
    constexpr float kPatchSize = 0.4f;
    if (!Boss<EnemyBossSand2>().mPosEndSand.IsDue(Origin())) return;
    InforSkillEnemy::SpawnSand(Origin(), kPatchSize, kTrailSeconds)->SetShowWithAnim(false);
}

void SkillSandBs1::PlayClip(std::string_view name) const {
    // A skill that ended meanwhile has left the state at `Move`, and the walk would not be played again.
    enemy->animCurr = TypeAnim::Skill1;
    enemy->animSkeleton->SetAnimation(0, name, false);
}

}  // namespace game
