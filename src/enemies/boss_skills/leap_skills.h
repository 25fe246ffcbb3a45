#pragma once

#include "enemies/boss_skills/moving_skill.h"

// Skills that put the boss down on a spot where the hero stood. A circle marks it.
namespace game {

// A short crouch, a low leap, and a landing that shakes the screen.
class LeapSkill : public MovingSkill {
protected:
    Routine Leap() const;
};

// Being landed on costs the hero three tenths of its health.
class SKillOpOp : public LeapSkill {
    Routine Run() override;
};

// The landing sprays fire four ways.
class SKillLizard : public LeapSkill {
    Routine Run() override;
    void Fire() const;
};

// Out of sight, and down onto the hero a second later.
class SkillBossJump : public MovingSkill {
    Routine Run() override;
    Routine FlyTo(Vec2 target) const;
    void Stomp() const;
};

// Five high leaps with a walk between them.
class SkillEnemyUmboo1 : public MovingSkill {
    Routine Run() override;
    void Crouch();
};

}  // namespace game
