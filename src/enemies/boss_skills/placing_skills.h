#pragma once

#include "enemies/boss_skills/base_skill_enemy.h"

// Skills that put something into the battle and leave it there: hazards on the ground, and more enemies.
namespace game {

// Stamps a pool of poison into the ground beneath the boss, for two minutes.
class SkillEnemyDamage : public BaseSkillEnemy {
    Routine Run() override;
};

// Throws five webs at once, to anywhere in the arena.
class SkillSpiderBs2 : public BaseSkillEnemy {
    Routine Run() override;
};

// The blow of the sand boss opens four patches of quicksand within sight.
class SkillSandBs2 : public BaseSkillEnemy {
    Routine Run() override;
    static void GenBulletSand();
};

// Raises fifteen sand creatures beside the boss, one after another.
class SkillSandBs3 : public BaseSkillEnemy {
    Routine Run() override;
    void GenCreepSand() const;
};

// Plants a ring of fifteen shooting trees.
class SkillEnemySpawnTree : public BaseSkillEnemy {
    Routine Run() override;
};

// Calls thirty bats in from where the waves come.
class SkillBossSummonBat : public BaseSkillEnemy {
    Routine Run() override;
};

// Lays an egg, without stopping.
class SkillScorpionBs3 : public BaseSkillEnemy {
    Routine Run() override;
};

// Plays the animation at whose end the green mutation raises its minions.
class SkillEnemyGreenMuation1 : public BaseSkillEnemy {
    Routine Run() override;
};

}  // namespace game
