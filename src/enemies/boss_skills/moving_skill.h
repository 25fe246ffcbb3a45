#pragma once

#include "enemies/boss_skills/base_skill_enemy.h"

namespace game {

// A skill that carries its boss about: in straight lines and past any obstacle, so the map holds it only
// where the end point was clamped.
class MovingSkill : public BaseSkillEnemy {
protected:
    // One frame of the way, at `speed` units a second. True on arrival.
    bool StepTowards(Vec2 target, float speed) const;
    // The whole way. It ends in the frame of the arrival.
    Routine SlideTo(Vec2 target, float speed) const;
    Routine SlideFacingHero(Vec2 target, float speed) const;
    bool IsAt(Vec2 target) const;

    // So far from the boss towards the hero, held inside the map.
    Vec2 TowardsHero(float distance) const;

    // Until the run ends, touching the boss costs this share of the hero's full health.
    void ScaleContactDamage(float share);
    // Weapons and skills pass the boss over, at the latest until the run ends.
    void HideFromTargeting();
};

}  // namespace game
