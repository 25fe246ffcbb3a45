#pragma once

#include "hero/weapons/base_weapon.h"

namespace game {

class BulletThor;

// Indexed by level.
struct CfgMjolnir {
    // Seconds of the outward flight.
    List<float> mRange;
    List<float> mDamageHammer;
    List<float> mDamageLighting;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// The thunder hammer, thrown at the nearest enemy. The next throw waits until it is back or gone, so it has
// no reload: its shot comes every second frame and decides for itself.
class WeaponHammer : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    void Initilize() override;
    // The throw that goes with the hero's attack animation.
    void AddAttack() override;
    void AdapterPassivePlayer() override;
    void DoActiveWeapon() override;
    float GetNormalTimeReload() const override { return percentCoutDown_; }

    float GetAtkLighting() const;
    float GetAtkSuperLighting() const;

private:
    void Throw(Vec2 target);
    void CallSuperThunder(Vec2 target) const;
    // One frame of the flight.
    void FlyOut(BulletThor& hammer);
    void FlyBack(BulletThor& hammer);
    void RestHammer(BulletThor& hammer);

    Asset<CfgMjolnir> cfgMjolnir_;
    // What a super thunder adds to the hero's attack, as a factor of it.
    float atkBonusSuperLighing_ = 0;
    // The hammer in the hand, and what the awakened level adds to its look.
    Ref<Node> transHammer_;
    Ref<Node> hammer2_;
    Ref<Animator> anim1HandHammer_;
    Ref<Animator> anim2HandHammer_;

    bool inHand_ = true;
    int count_ = 0;
    // Seconds: the wind-up that is left, and how long this leg of the flight has lasted.
    float timeDelay_ = 0;
    float timeFlown_ = 0;
    float percentCoutDown_ = 1;
};

}  // namespace game
