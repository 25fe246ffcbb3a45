#pragma once

#include "enemies/boss_skills/shooting_skill.h"

// Skills that fill the ground round the boss instead of aiming.
namespace game {

// The scorpion's three rings of fifteen. They keep their beat even through a stun.
class SkillScorpionBs2 : public ShootingSkill {
    Routine Run() override;
    Routine CreateAllBullet();
    void CreateBullet() const;
};

// The boss walks for ten seconds, and every two it lets three whirlwinds loose.
class SkillEnemyUmboo : public ShootingSkill {
    Routine Run() override;
};

// A five-pointed star of bullets as they come out of the pool. No boss has this skill.
class SkillEnemyBulletSpecial : public VolleySkill {
public:
    SkillEnemyBulletSpecial() : VolleySkill({.anim = TypeAnim::Skill2, .windUp = 1.5f}) {}

private:
    void Fire() override;
};

// The green mutation's three rings of thorns, each wider than the last and marked before it strikes.
class SkillEnemyGreenMuation2 : public ShootingSkill {
    Routine Run() override;
};

// Its one strike on the spot where the hero stood.
class SkillEnemyGreenMuation3 : public ShootingSkill {
    Routine Run() override;
};

}  // namespace game
