#pragma once

#include "enemies/actors/enemy_mini_boss.h"

namespace game {

// The boss of a boss wave. The hit points that its spawner gave it are its maximum, and it drops the boss
// loot. A subclass names its animations in its constructor and adds its skills in `Initialze`.
class EnemyBoss : public EnemyMiniBoss {
public:
    // Where its shots start. Only the bosses that shoot have one.
    Ref<Node> posFire;

    using EnemyMiniBoss::EnemyMiniBoss;

    void Describe(Fields& fields) override;
    void Initialze() override;
    void DoUpdateCharacter() override;
    void DoGetHit(float damage, const Action& reaction = {}, bool ignoreArmor = false) override;
    void DoDead(float timeWaitTodead) override;
    void OnDeadComplete() override;

protected:
    void SpawnItem() override;
    // From 0 when unhurt to 1.
    float LostHealthShare() const { return Clamp01(1 - hpCurr / hpInit); }
    // The share of a hit that gets through.
    virtual float DamageFactor() const { return 1; }

private:
    void NoteFullHealth();

    bool start1_ = false;
};

}  // namespace game
