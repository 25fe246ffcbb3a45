#pragma once

#include "hero/bullets/bombs.h"

// Bullets that slow enemies. A `percentSlow` is the share of speed that is left; from 1 up nothing is slowed.
namespace game {

// A patch of ice: it slows in every physics step, and does its damage twice a second.
class BulletTrap : public HeroBullet {
public:
    float percentSlow = 1;

    BulletTrap() : HeroBullet(&PerkDamakgeInfo::SkillSlow) {}

    void Describe(Fields& fields) override;
    void DoMove() override;
    void DoActiveBullet(BaseCharacter&) override {}
    void DoActiveBulletStay(BaseCharacter& target) override;

private:
    // Seconds to the next frame in which it bites.
    float delayTimeActiveBullet_ = 0;
    bool isBiting_ = false;
};

// A snowball that rolls to a point. There, or on the first enemy, it leaves a trap that lasts its `timeLife`.
// Its `speed` is in units a second.
class BulletSlow : public BulletCarrier {
public:
    Vec2 posTarget{0, 0};
    float percentSlow = 1;
    // The trap's scale.
    float sizeArea = 1;

    void DoMove() override;

private:
    void Explosion() override;
};

// A ring of sound, which its skill grows and ends. It hits each enemy that it reaches.
class BulletWave : public HeroBullet {
public:
    float percentSlow = 1;
    // Seconds.
    float timeDelaySlow = 0;

    BulletWave() : HeroBullet(&PerkDamakgeInfo::SkillSoundWave) {}

    void Describe(Fields& fields) override;
    void DoActiveBullet(BaseCharacter& target) override;
};

// The aura of worn gear: whoever stays inside is slowed in every physics step.
class BulletShieldSlow : public BaseBullet {
public:
    float percentSlow = 1;
    // Seconds.
    float timeSlow = 0;

    void Describe(Fields& fields) override;
    void DoActiveBulletStay(BaseCharacter& target) override;
};

}  // namespace game
