#pragma once

#include "hero/weapons/base_weapon.h"

// The weapons whose hitboxes stay attached, and the empty hands. Config lists are indexed by level.
namespace game {

class BulletBallKnockBack;
class BulletSword;

struct CfgMelee {
    // The size.
    List<float> mRange;
    List<float> mDamage;
    // The animator runs at 2 less this.
    List<float> mSpeedAtk;

    void Describe(Fields& fields);
};

// Its looping animator moves the hitboxes and sets the rhythm; the reload fires nothing.
class MeleeWeapon : public BaseWeapon {
public:
    void Describe(Fields& fields) override;
    // Hiding the weapon makes its animator forget the chosen move.
    void OnEnable() override { ChooseMove(); }
    float GetNormalTimeReload() const override;

protected:
    virtual void ChooseMove() = 0;

    Asset<CfgMelee> config_;
    Ref<Animator> animator_;
};

// The sword: it slashes to the side that the hero faces, then behind.
class WeaponSwordLaze : public MeleeWeapon {
public:
    void Describe(Fields& fields) override;
    void Initilize() override;
    void DoUpdateWeapon() override;
    void AdapterPassivePlayer() override;

private:
    void ChooseMove() override;

    Ref<BulletSword> bullet_;
    Ref<Node> BodySword_;
    Ref<Node> slash_;
    // The slash's pictures below the awakened level, and at it.
    List<Ref<Node>> AnimSplashSword_;
    List<Ref<Node>> AnimSplashSword1_;
    Ref<SpriteRenderer> imgSword_;

    // The slash's arc in degrees.
    float angle_ = 90;
};

// The gloves: two fists that punch along the aim.
class WeaponBoxing : public MeleeWeapon {
public:
    void Describe(Fields& fields) override;
    void Initilize() override;
    void DoUpdateWeapon() override;
    void AdapterPassivePlayer() override;

private:
    struct Hand {
        Ref<BulletBallKnockBack> fist;
        Ref<SpriteRenderer> glove;

        void Describe(Fields& fields);
    };

    void ChooseMove() override;

    List<Hand> hands_;
};

// Never attacks.
class WeaponNone : public BaseWeapon {
public:
    float GetNormalTimeReload() const override { return 1; }
};

}  // namespace game
