#pragma once

#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/bullets/trail.h"

// The mid-level threats of the waves.
namespace game {

// These only chase, and differ by their templates.
class EnemyMiniBossSpider : public EnemyMiniBoss {};
class EnemyMiniBossGreenMutation : public EnemyMiniBoss {};
class EnemyMiniBossSnake : public EnemyMiniBoss {};
class EnemyMiniBossBear2 : public EnemyMiniBoss {};
class EnemyMiniBossDesertTree2 : public EnemyMiniBoss {};
class EnemyMiniBossScropion3 : public EnemyMiniBoss {};
class EnemyMiniBossRockLava : public EnemyMiniBoss {};
class EnemyMiniBossRock : public EnemyMiniBoss {};
class EnemyMiniBossCentipede3 : public EnemyMiniBoss {};
class EnemyMiniBossLizard3 : public EnemyMiniBoss {};
class EnemyMiniBossRenk : public EnemyMiniBoss {};
class EnemyMiniBossSnake4 : public EnemyMiniBoss {};
class EnemyMiniBossBee4 : public EnemyMiniBoss {};
class EnemyMiniBossGolbin : public EnemyMiniBoss {};
class EnemyMiniBossGolbin2 : public EnemyMiniBoss {};
// The roster has no place for these two.
class EnemyMiniBossScorpion3 : public EnemyMiniBoss {};
class EnemyMiniBossScropion : public EnemyMiniBoss {};

// Lays a trail of poison for three seconds in every thirteen, and leaves a puddle.
class EnemyMiniBossButterFly : public EnemyMiniBoss {
public:
    void Initialze() override;
    void Move() override;
    void OnDeadComplete() override;

private:
    static constexpr float kTrailPause = 10;
    static constexpr float kTrailSeconds = 3;

    void GenChemical();

    Trail mPosEndChemical_;
    // These two run on from one life into the next.
    float mTimeWaitAct_ = kTrailPause;
    float mTimeAct_ = kTrailSeconds;
};

// Shoots, leaves a puddle, and drops what a boss does.
class EnemyMiniBossBee : public EnemyMiniBoss {
public:
    void Initialze() override;
    void DoDead(float timeWaitTodead) override;

private:
    void SpawnItem() override { DropBossLoot(/*onlyHeart=*/false); }
};

// Leaves a puddle.
class EnemyMiniBossCentipede2 : public EnemyMiniBoss {
public:
    void DoDead(float timeWaitTodead) override;
};

using PulseMiniBoss = Pulsing<EnemyMiniBoss>;

class EnemyMiniBossLizard2 : public PulseMiniBoss {};

// Jostles with the crowd, and shoots on a timer at any distance.
class EnemyMiniBossScorpion2 : public PulseMiniBoss {
public:
    void Describe(Fields& fields) override;
    void Initialze() override;
    void ReLoadData() override;
    void Move() override;

private:
    void Shoot() const;

    Ref<Node> mPosBullet_;
    float mTimeWaitBullet_ = 0;
};

// Hatches from the scorpion boss's egg: no entrance and no pickups.
class EnemyMiniBossScorpionChild2 : public EnemyMiniBossScorpion2 {
public:
    void Initialze() override;

private:
    void SpawnItem() override {}
};

}  // namespace game
