#pragma once

#include "enemies/bosses/enemy_boss.h"

// The bosses that have no lesser kin among the creeps.
namespace game {

// Runs faster once it is nearly beaten.
class EnemyBossDumbMonkey : public EnemyBoss {
public:
    EnemyBossDumbMonkey() : EnemyBoss({.skill1 = {"attack", true}, .skill2 = {"attack1", true}}) {}

    void OnUnActive() override;
    void Initialze() override;
    void DoUpdateCharacter() override;

private:
    bool enraged_ = false;
};

class EnemyBossElephan : public EnemyBoss {
public:
    // While set, hits are halved. `effShield` is the shield's picture.
    bool shiled = false;
    Ref<Node> effShield;

    EnemyBossElephan() : EnemyBoss({.skill1 = {"flash"}}) {}

    void Describe(Fields& fields) override;
    void Initialze() override;

private:
    float DamageFactor() const override { return shiled ? 0.5f : 1; }
};

class EnemyBossRobot : public EnemyBoss {
public:
    EnemyBossRobot() : EnemyBoss({.skill1 = {"attack", true}}) {}

    void Initialze() override;
};

class EnemyBossUmboo : public EnemyBoss {
public:
    EnemyBossUmboo() : EnemyBoss({.skill1 = {"jump", true}, .skill2 = {"idle1", true, 1}}) {}

    void Initialze() override;
};

class EnemyBossMadMan : public EnemyBoss {
public:
    EnemyBossMadMan() : EnemyBoss({.skill1 = {"attack", true}, .skill2 = {"flash"}}) {}

    void Initialze() override;
};

class EnemyBossOpOp : public EnemyBoss {
public:
    // Where its burst of fire starts.
    Ref<Node> posStart;

    EnemyBossOpOp() : EnemyBoss({.skill1 = {"jump"}, .skill2 = {"attack", true}}) {}

    void Describe(Fields& fields) override;
    void Initialze() override;
};

}  // namespace game
