#pragma once

#include "enemies/bosses/enemy_boss.h"

// The goblin, and the bosses that share its haunts.
namespace game {

class BaseBullet;

class EnemyBossGolbin : public EnemyBoss {
public:
    // While set, hits do 70 per cent. `effDecreDamage` is the shield's picture.
    bool shieldDamage = false;
    Ref<Node> effDecreDamage;

    EnemyBossGolbin() : EnemyBoss({.skill1 = {"attack"}, .skill2 = {"flash"}}) {}

    void Describe(Fields& fields) override;
    void Initialze() override;

private:
    float DamageFactor() const override { return shieldDamage ? 0.7f : 1; }
};

class EnemyBossSnake : public EnemyBoss {
public:
    EnemyBossSnake() : EnemyBoss({.skill1 = {.name = "attack", .track = 1}}) {}

    void Initialze() override;
};

// Grows as it is hurt.
class EnemyBossBat : public EnemyBoss {
public:
    EnemyBossBat() : EnemyBoss({.skill3 = {"attack", true}}) {}

    void Initialze() override;
    void DoUpdateCharacter() override;
};

// Rises in the middle of the map, in a pool of poison that follows it and spreads as it is hurt.
class EnemyBossTreeMonster : public EnemyBoss {
public:
    EnemyBossTreeMonster() : EnemyBoss({.move = {"idle", true}}) {}

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    void Initialze() override;
    void DoUpdateCharacter() override;
    void Move() override;

private:
    float auraDamage_ = 0;
    UseRef<BaseBullet> bulletEnemy_;
};

class EnemyBossRenk : public EnemyBoss {
public:
    EnemyBossRenk() : EnemyBoss({.skill1 = {"attack down"}, .skill2 = {"attack up"}}) {}

    void Initialze() override;
};

}  // namespace game
