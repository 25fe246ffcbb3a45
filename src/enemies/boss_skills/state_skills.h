#pragma once

#include "enemies/boss_skills/moving_skill.h"

// Skills that change the boss itself. Most only switch a state on and leave the boss free to go on fighting;
// the state's time then passes only while the boss walks.
namespace game {

// The boss class decides how much a shield takes off a hit.
class ShieldSkill : public BaseSkillEnemy {
protected:
    // Both are the boss's.
    void RaiseShield(bool& isUp, Node& picture);
};

class EnemySkillShield : public ShieldSkill {
    Routine Run() override;
};

class SkillShieldDamage : public ShieldSkill {
    Routine Run() override;
};

// The lizard runs at four times its speed.
class SkillBossLizardFastMove : public BaseSkillEnemy {
    Routine Run() override;
};

// Switches the lizard between its two walks.
class SkillBossVisiable : public BaseSkillEnemy {
    Routine Run() override;
};

// A quarter of its full health, even beyond that.
class SKillAutoHeal : public BaseSkillEnemy {
    Routine Run() override;
};

// Melts, flows after the hero at four times its speed, and rises again. It leaves poison all the while.
class SkillBossLava1 : public MovingSkill {
    Routine Run() override;
    void Seep();

    // Seconds until the next puddle.
    float puddleDelay_ = 0;
};

}  // namespace game
