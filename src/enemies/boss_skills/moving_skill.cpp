#include "enemies/boss_skills/moving_skill.h"

#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/shooting.h"
#include "hero/character/player_character.h"

namespace game {

namespace {
constexpr float kArrivalDistance = 0.01f;
}

bool MovingSkill::StepTowards(Vec2 target, float speed) const {
    enemy->SetPosition(MoveTowards(enemy->Position(), target, speed * Time::Delta()));
    return IsAt(target);
}

Routine MovingSkill::SlideTo(Vec2 target, float speed) const {
    while (!StepTowards(target, speed)) {
        co_await NextFrame();
    }
}

bool MovingSkill::IsAt(Vec2 target) const {
    return Distance(enemy->Position(), target) < kArrivalDistance;
}

Vec2 MovingSkill::HeroSpot() const {
    return mainPlayer().Position();
}

Vec2 MovingSkill::TowardsHero(float distance) const {
    return InforSkillEnemy::GetTargetWhithPlayer(*enemy, distance);
}

void MovingSkill::ScaleContactDamage(float share) {
    const float ownAttack = std::exchange(enemy->atkCurr, share * mainPlayer().GetHp());
    AtEnd([this, ownAttack] { enemy->atkCurr = ownAttack; });
}

void MovingSkill::HideFromTargeting() {
    enemy->canTarget = false;
    AtEnd([this] { enemy->canTarget = true; });
}

}  // namespace game
