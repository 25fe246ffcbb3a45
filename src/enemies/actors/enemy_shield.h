#pragma once

#include "battle/core/base_eff.h"

namespace game {

class BaseEnemy;

// The bubble round an enemy whose shield will still swallow a hit.
class EffEnemyShield : public BaseEff {
public:
    void Active(BaseEnemy& enemy);

    void Describe(Fields& fields) override;
    void DoUpdate() override;

private:
    Ref<Node> transLayer_;
    UseRef<BaseEnemy> enemy_;
    float age_ = 0;
};

}  // namespace game
