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

constexpr float kTrailSpacing = 0.9f;
constexpr float kTrailSeconds = 3;

}  // namespace

void ChargeSkill::BeginCharge() {
    DesertBoss& boss = Boss<DesertBoss>();
    boss.mIsRuningSkill1 = true;
    AtEnd([&boss] {
        boss.mFxBui->SetActive(false);
        boss.mIsRuningSkill1 = false;
    });
}

bool ChargeSkill::IsTrailDue(Vec2& last) const {
    if (Distance(last, enemy->Position()) < kTrailSpacing) return false;
    last = enemy->Position();
    return true;
}

Routine SkillScorpionBs1::Run() {
    constexpr float kWindUpSeconds = 0.3f;
    constexpr float kPoisonShare = 0.5f;

    auto& scorpion = Boss<EnemyBossScorpion2>();
    const Vec2 target = TowardsHero(kReach);
    scorpion.PlayAnim(TypeAnim::Skill1);
    BeginCharge();
    scorpion.mFxBui->SetActive(true);
    WaringArrow(target);
    co_await WindUp(kWindUpSeconds);

    GameEff::ShakeScreen();
    while (!StepTowards(target, kSpeed)) {
        if (IsTrailDue(scorpion.mPosEndChemical))
            InforSkillEnemy::SpawnChemical(scorpion.Position(), scorpion.atkCurr * kPoisonShare,
                                           kTrailSeconds);
        co_await NextFrame();
    }
}

Routine SkillCentipedeBs1::Run() {
    static constexpr float kWindUpSeconds[] = {0.5f, 0.3f, 0.3f};

    BeginCharge();
    for (const float seconds : kWindUpSeconds) {
        co_await WindUp(seconds);
        const Vec2 target = TowardsHero(kReach);
        Boss<DesertBoss>().mFxBui->SetActive(true);
        WaringArrow(target);
        enemy->DoFlip();
        while (!StepTowards(target, kSpeed)) {
            co_await NextFrame();
            enemy->DoFlip();
        }
    }
    co_await NextFrame();
}

Routine SkillSpiderBs1::Run() {
    constexpr float kWindUpSeconds = 0.5f;
    constexpr float kExtraSpeed = 1.5f;

    const Vec2 target = HeroSpot();
    BeginCharge();
    ShowSmoke(true);
    WaringArrow(target);
    co_await WindUp(kWindUpSeconds);
    co_await SlideTo(target, enemy->mPercentSpeed + kExtraSpeed);
}

Routine SkillSandBs1::Run() {
    using Step = EnemyBossSand2::Step;
    constexpr float kExtraSpeed = 3;
    constexpr float kUndergroundSeconds = 2.8f;
    // The last part of that time, in which the spot is marked.
    constexpr float kWarningSeconds = 0.5f;

    auto& sand = Boss<EnemyBossSand2>();
    const Vec2 target = HeroSpot();
    sand.PlayAnim(TypeAnim::Skill1);
    sand.mStepSk1 = Step::Charging;
    sand.mFxBui->SetActive(true);
    AtEnd([&sand] {
        sand.mStepSk1 = Step::Idle;
        sand.mCollider->SetEnabled(true);
        sand.mFxBui->SetActive(false);
    });
    co_await NextFrame();
    while (sand.mStepSk1 == Step::Charging && !StepTowards(target, sand.mPercentSpeed + kExtraSpeed)) {
        if (IsTrailDue(sand.mPosEndSand)) GenBulletSand();
        co_await NextFrame();
    }

    sand.mStepSk1 = Step::Underground;
    sand.mCollider->SetEnabled(false);
    HideFromTargeting();
    sand.mFxBui->SetActive(false);
    PlayClip("jump_down");
    co_await Seconds(kUndergroundSeconds - kWarningSeconds);
    const Vec2 exit = HeroSpot();
    GameEff::WaringToWard(exit);
    co_await Seconds(kWarningSeconds);

    sand.mStepSk1 = Step::Surfacing;
    PlayClip("jump_up");
    sand.mCollider->SetEnabled(true);
    sand.canTarget = true;
    sand.SetPosition(exit);
    co_await AnimEnd();
}

void SkillSandBs1::GenBulletSand() const {
    constexpr float kPatchScale = 0.4f;
    const auto patch = CoreGame::Instance()->Spawn<BulletEnemySand>(enemy->Position());
    patch->Initlize();
    patch->SetShowWithAnim(false);
    patch->node->SetScale(kPatchScale);
    patch->timeLife = kTrailSeconds;
}

void SkillSandBs1::PlayClip(std::string_view name) const {
    // A skill that ended meanwhile has left the state at `Move`, and the walk would not be played again.
    enemy->animCurr = TypeAnim::Skill1;
    enemy->animSkeleton->SetAnimation(0, name, false);
}

}  // namespace game
