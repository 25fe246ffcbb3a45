#pragma once

#include "enemies/boss_skills/base_skill_enemy.h"

// The boss falls apart into pieces that roam the field and cannot be hurt, and then forms anew somewhere
// else. However the run ends, the pieces go and the boss is back.
namespace game {

class BulletEnemyCentipedeBs;
class EnemyBossSmallRock;

// Twenty rocks.
class SkillBossSpawn : public BaseSkillEnemy {
    Routine Run() override;
    void Split();
    // Unset when something has swept them all away.
    Ref<EnemyBossSmallRock> AnyRock();

    List<UseRef<EnemyBossSmallRock>> rocks_;
};

// The centipede's seven segments, which meet again where the hero stands.
class SkillCentipedeBs2 : public BaseSkillEnemy {
    Routine Run() override;
    void SetWhole(bool whole) const;
    void Splist();
    Routine Merge(Vec2 place);

    // Head first.
    List<UseRef<BulletEnemyCentipedeBs>> segments_;
};

}  // namespace game
