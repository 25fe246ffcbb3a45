/*
 * Supplies the steps and slides from which the moving skills are built, and changes to the boss
 * that last no longer than the run. The slides repeat StepTowards once a frame; the changes
 * register their own undoing with AtEnd.
 */
#include "enemies/boss_skills/moving_skill.h"

#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/shooting.h"

namespace game {

namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

bool MovingSkill::StepTowards(Vec2 target, float speed) const {
    // Scaled by the frame time: 5 units a second over 0.02 seconds is a step of 0.1 units.
    enemy->SetPosition(MoveTowards(Origin(), target, speed * Time::Delta()));
    return IsAt(target);
}

Routine MovingSkill::SlideTo(Vec2 target, float speed) const {
    while (!StepTowards(target, speed)) {
        co_await NextFrame();
    }
}

Routine MovingSkill::SlideFacingHero(Vec2 target, float speed) const {
    enemy->DoFlip();
    while (!StepTowards(target, speed)) {
        co_await NextFrame();
        enemy->DoFlip();
    }
}

bool MovingSkill::IsAt(Vec2 target) const {
    return Distance(Origin(), target) < kArrivalDistance;
}

Vec2 MovingSkill::TowardsHero(float distance) const {
    return InforSkillEnemy::GetTargetWhithPlayer(*enemy, distance);
}

void MovingSkill::ScaleContactDamage(float share) {
    // The old attack is captured by value, since the lambda runs long after this call has
    // returned.
    const float ownAttack = std::exchange(enemy->atkCurr, share * HeroHp());
    AtEnd([this, ownAttack] { enemy->atkCurr = ownAttack; });
}

void MovingSkill::HideFromTargeting() {
    enemy->canTarget = false;
    AtEnd([this] { enemy->canTarget = true; });
}

}  // namespace game
