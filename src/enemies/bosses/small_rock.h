#pragma once

#include "enemies/bosses/enemy_boss.h"

namespace game {

// A piece of the split rock boss. It bounces about the visible field and hurts by touch. Weapons aim at it,
// in vain: only its boss's skill removes it.
class EnemyBossSmallRock : public EnemyBoss {
public:
    void Initialze() override;
    void Move() override;
    void DoGetHit(float /*damage*/, const Action& /*reaction*/ = {}, bool /*ignoreArmor*/ = false) override {}

    // Stops bouncing, and rolls to that rock through the others.
    void GatherAt(EnemyBossSmallRock& meeting);

private:
    void SpawnItem() override {}

    UseRef<EnemyBossSmallRock> meeting_;
};

}  // namespace game
