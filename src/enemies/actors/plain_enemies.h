#pragma once

#include "enemies/actors/base_enemy.h"

// The creeps of the waves. Each class has its own pool and its template, "Preb/" and its name.
namespace game {

// These only chase, and differ by their templates.
class EnemySnake : public BaseEnemy {};
class EnemyBee : public BaseEnemy {};
class EnemyHedgeHog : public BaseEnemy {};
class EnemyGreenMutation : public BaseEnemy {};
class EnemyThornTree : public BaseEnemy {};
class EnemySnake2 : public BaseEnemy {};
class EnemyScorpion2 : public BaseEnemy {};
class EnemySand2 : public BaseEnemy {};
class EnemyDesertTree2 : public BaseEnemy {};
class EnemyScorpion3 : public BaseEnemy {};
class EnemyLava3 : public BaseEnemy {};
class EnemyCentipede3 : public BaseEnemy {};
class EnemyStone3 : public BaseEnemy {};
class EnemyRenk : public BaseEnemy {};
class EnemySnake4 : public BaseEnemy {};
class EnemyBee4 : public BaseEnemy {};
class EnemyGolbin : public BaseEnemy {};
class EnemySlime80 : public BaseEnemy {};
class EnemyToad82 : public BaseEnemy {};
class EnemyThornyEye84 : public BaseEnemy {};
class EnemyChildBat : public BaseEnemy {};

// Two seconds of walking and two of running, in turn.
class SpeedPulse {
public:
    // One frame. Answers what to add to the speed factor: nothing, except at a turn.
    float Advance();

private:
    float mTime_ = 0;
    bool mUpSpeed_ = false;
};

// A walker of the `SpeedPulse`. A mini-boss's speed factor is renewed every frame, so there a turn lasts one
// step.
template <std::derived_from<BaseEnemy> Walker>
class Pulsing : public Walker {
public:
    using Walker::Walker;

    void ReLoadData() override { pulse_ = {}; }
    void Move() override {
        this->mPercentSpeed += pulse_.Advance();
        Walker::Move();
    }

private:
    SpeedPulse pulse_;
};

using PulseWalker = Pulsing<BaseEnemy>;

class EnemyLizard2 : public PulseWalker {};

// Bursts into a puddle of poison.
class EnemyCentipede2 : public PulseWalker {
public:
    void Describe(Fields& fields) override;
    void Initialze() override;
    void DoDead(float timeWaitTodead) override;

private:
    Ref<Node> mDieToxic_;
};

// Wanders about the middle of the map. Its death drops nothing and gives the hero a level.
class EnemyMiniBossBird : public BaseEnemy {
public:
    void OnUnActive() override;
    void Move() override;
    void DoDead(float timeWaitTodead) override { StartDying(timeWaitTodead); }
    void OnDeadComplete() override;
    bool IsWorthFetching() const override { return true; }

private:
    float timeChangeDirect_ = 0;
};

}  // namespace game
