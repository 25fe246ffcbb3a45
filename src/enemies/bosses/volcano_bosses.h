#pragma once

#include "enemies/bosses/enemy_boss.h"

// The bosses of the volcano.
namespace game {

class BaseBullet;

class EnemyBossCentipede3 : public EnemyBoss {
public:
    EnemyBossCentipede3() : EnemyBoss({.skill1 = {"attack"}}) {}

    void Initialze() override;
};

// Breaks up into small rocks, and drops no loot.
class EnemyBossRock : public EnemyBoss {
public:
    EnemyBossRock() : EnemyBoss({.skill1 = {"attack up"}, .skill2 = {"attack down"}}) {}

    void Initialze() override;
    // Hidden, it is switched off and yet in use.
    bool IsDestroy() const override { return !hidden_ && EnemyBoss::IsDestroy(); }
    void UnVisiable() { SetHidden(true); }
    void Visiable() { SetHidden(false); }

private:
    void SpawnItem() override {}
    void SetHidden(bool hidden);

    bool hidden_ = false;
};

// Carries a flame, which is a bullet of its own and not one of the battle's.
class EnemyBossLizard : public EnemyBoss {
public:
    // The flame's node, below `posFire`.
    Ref<Node> gunFire;
    Ref<BaseBullet> bullet;
    // Despite its name: while set, the next walk is the hidden one.
    bool visible = false;

    EnemyBossLizard() : EnemyBoss({.skill1 = {"attack"}, .skill3 = {"jump"}}) {}

    void Describe(Fields& fields) override;
    void Initialze() override;
    void DoUpdateCharacter() override;
    void AnimMove() override;
    void UnVisiable();
    void Visiable();
};

class EnemyBossRockLava : public EnemyBoss {
public:
    EnemyBossRockLava()
        : EnemyBoss({.skill1 = {"flash"}, .skill2 = {"attack"}, .skill3 = {"attack1", true}}) {}

    void Initialze() override;
};

class EnemyBossRockLava2 : public EnemyBoss {
public:
    EnemyBossRockLava2() : EnemyBoss({.skill1 = {"flash"}, .skill2 = {"attack"}}) {}

    void Initialze() override;
};

// While it cannot be targeted it moves as a pool of lava.
class EnemyBossLava : public EnemyBoss {
public:
    EnemyBossLava() : EnemyBoss({.skill1 = {"disappear"}, .skill2 = {"appear"}}) {}

    void Initialze() override;
    void AnimMove() override { Play({canTarget ? "walk" : "walk1", true}); }
};

}  // namespace game
