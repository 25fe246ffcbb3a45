#pragma once

#include "hero/bullets/base_bullet.h"

namespace game {

// Hits nothing. Its animation hatches ten small scorpions, and then ends it.
class ScorpionEgg : public BaseBullet {
public:
    // Of each hatchling.
    float mHpScorpion = 0;
    float mAtkScorpion = 0;

    void Describe(Fields& fields) override;

private:
    void OnGenCreepScorpion();
    void OnEndAnimator() { DoDestroy(); }
};

}  // namespace game
