/*
 * Drives dashes from a table of settings: aim, wind up, then step each frame until the target is
 * reached. Subclasses change the settings, hook into the re-aiming, the launch or the steps, or
 * wrap the whole run in phases of their own. The target is fixed before the wind-up, which gives
 * the hero that time to move away.
 */
#include "enemies/boss_skills/dash_skills.h"

#include "battle/core/game_eff.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/shooting.h"
#include "enemies/bullets/ground_hazards.h"

namespace game {

Routine DashSkill::Run() {
    if (dash_.anim) enemy->PlayAnim(*dash_.anim);
    if (dash_.smoke) ShowSmoke(true);

    for (int done = 0; done < dash_.count; ++done) {
        const bool first = done == 0;
        if (!first) OnReaim();
        // An empty reach means the hero's own spot. SkillEnemyFastMove4 thus dashes 7 units first
        // and straight onto the hero after that.
        const std::optional<float> reach = first ? dash_.reach : dash_.laterReach;
        const Vec2 target = reach ? TowardsHero(*reach) : HeroSpot();
        if (dash_.arrow) WaringToWard(Origin(), target);
        ShakeAt(first ? kFirstAim : kLaterAims);
        co_await WindUp(first ? dash_.windUp : dash_.laterWindUp);

        ShakeAt(first ? kFirstLaunch : kLaterLaunches);
        OnLaunch();
        while (true) {
            if (dash_.facesHero) enemy->DoFlip();
            const bool arrived = StepTowards(target, dash_.speed);
            // Also runs for the step that arrives. The break then skips NextFrame, so the next
            // dash is aimed in the same frame.
            OnStep();
            if (arrived) break;
            co_await NextFrame();
        }
    }
}

void DashSkill::OnReaim() {
    if (dash_.anim) enemy->PlayAnim(*dash_.anim, /*force=*/true);
}

void DashSkill::ShakeAt(Shake moment) const {
    // The settings are a bit mask. The default kFirstLaunch | kLaterAims is 4 | 2 = 6: the first
    // aim (1) gives no shake, the first launch (4) does, later aims (2) do, and later launches (8)
    // do not.
    if (dash_.shakes & moment) GameEff::ShakeScreen();
}

// Not a coroutine itself: the pool is prepared at the call, before the base routine is handed
// back.
Routine SkillEnemyFastMove2::Run() {
    constexpr int kPuddlesPrepared = 10;
    CoreGame::Instance()->myPool->CreatePool<BulletEnemyChemical2>(kPuddlesPrepared);
    return DashSkill::Run();
}

void SkillEnemyFastMove2::SpawChemical() {
    constexpr float kPuddleSeconds = 10;
    // Counts only time spent moving, as OnStep is its one caller. With steps of 0.03 seconds the
    // delay goes 0.07, 0.04, 0.01, -0.02, and the fifth step drops the puddle.
    if (delay_ > 0) {
        delay_ -= Time::Delta();
        return;
    }
    delay_ = kPuddleInterval;
    InforSkillEnemy::SpawnChemical2(Origin(), Attack(), kPuddleSeconds);
}

void SkillEnemyFastMove3::OnLaunch() {
    enemy->PlayAnim(TypeAnim::Skill1);
}

Routine SkillEnemyFastMove4::Run() {
    // Of digging in, of lying hidden, and of coming up.
    constexpr float kPhaseSeconds = 1.5f;
    constexpr float kTunnelLength = 7;
    constexpr float kTunnelSpeed = 5;

    co_await DashSkill::Run();

    enemy->PlayAnim(TypeAnim::Skill1);
    HideFromTargeting();
    co_await Seconds(kPhaseSeconds);
    enemy->body->SetSimulated(false);
    // For a run that stops before the boss has come up. A full run switches the body on again
    // itself, ahead of the last phase.
    AtEnd([this] { enemy->body->SetSimulated(true); });
    co_await Seconds(kPhaseSeconds);

    const Vec2 exit = TowardsHero(kTunnelLength);
    GameEff::ShakeScreen();
    co_await SlideFacingHero(exit, kTunnelSpeed);

    enemy->canTarget = true;
    enemy->PlayAnim(TypeAnim::Skill2);
    enemy->body->SetSimulated(true);
    co_await Seconds(kPhaseSeconds);
}

void SkillEnemyElephan1::OnReaim() {
    enemy->animSkeleton->ClearTrack(0);
    DashSkill::OnReaim();
}

Routine SkillFastMoveMadMan::Run() {
    constexpr float kChaseSeconds = 5;
    constexpr float kChaseBonus = 1.5f;
    constexpr float kLastingBonus = 1;

    enemy->speedIncre = kChaseBonus;
    AtEnd([this] { enemy->speedIncre = kLastingBonus; });
    ShowSmoke(true);
    co_await NextFrame();
    co_await WalkFor(kChaseSeconds);

    // The end of the run would set this too, but only after the dash. The dash itself moves at
    // dash_.speed, whatever the bonus is.
    enemy->speedIncre = kLastingBonus;
    enemy->DoFlip();
    co_await DashSkill::Run();
}

Routine SkillEnemyBearMoveFast::Run() {
    constexpr int kDashes = 4;
    constexpr float kWalkSeconds = 1;

    timeDelaySkill = kWalkSeconds;
    ShowSmoke(true);
    co_await NextFrame();
    for (int done = 0; done < kDashes; ++done) {
        // The first walk lasts a single step, so the skill opens with a dash almost at once and
        // the full walks fall between dashes.
        co_await WalkFor(done == 0 ? Time::kStep : kWalkSeconds);
        co_await NextFrame();
        // Each call starts its own count at zero, so all four dashes use the first-dash settings
        // and are aimed anew.
        co_await DashSkill::Run();
        enemy->PlayAnim(TypeAnim::Move);
    }
}

}  // namespace game
