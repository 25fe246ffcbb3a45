#pragma once

#include "enemies/bosses/enemy_boss.h"

// The bosses of the forest.
namespace game {

// Throws and dashes. A stun costs it the running skill.
class EnemyMiniBossBear : public EnemyBoss {
public:
    EnemyMiniBossBear() : EnemyBoss({.skill1 = {"flash"}, .skill2 = {"attack1", true}}) {}

    void Initialze() override;
    void DoGetHitStun(float seconds, float damage) override;
};

class EnemyBossBee : public EnemyBoss {
public:
    EnemyBossBee() : EnemyBoss({.atk = {"attack"}, .skill1 = {"attack"}}) {}

    void Initialze() override;
};

// Its animations time its attacks: the end of "buff" raises a ring of minions, and each blow sets off what a
// skill has armed.
class EnemyBossGreenMuation : public EnemyBoss {
public:
    // Three rings, from the smallest, and a spot.
    List<Ref<Node>> warings;
    // Runs once, at the next blow.
    Action actionSkill;

    EnemyBossGreenMuation() : EnemyBoss({.skill1 = {"buff"}, .skill2 = {"attack1"}, .skill3 = {"attack"}}) {}

    void Describe(Fields& fields) override;
    void Initialze() override;
    // Shows only that mark.
    void OpenWaring(int index) const;
    void ResetWaring() const;

private:
    void Strike();
};

// No level has these three.
class EnemyBossFrog : public EnemyBoss {};
class EnemyBossMonsterLava : public EnemyBoss {};
class EnemyBossEnemyScorpion : public EnemyBoss {
public:
    void Initialze() override;
};

}  // namespace game
