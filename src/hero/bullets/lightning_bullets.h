#pragma once

#include "hero/bullets/contact_bullets.h"

// The thunder hammer, the chain bolt that it calls, and the lightning balls' tether.
namespace game {

class BaseEnemy;

// Its weapon flies it out and back. Every enemy that it strikes starts a chain bolt.
class BulletThor : public MainWeaponBullet {
public:
    float dameLighing = 0;
    // More jumps for each bolt.
    int bonusLighting = 0;

    void DoActiveBullet(BaseCharacter& target) override;

private:
    void CallThunder() const;
};

// Jumps from enemy to enemy, and hurts those that it touches on the way.
class BulletElectricThor : public MainWeaponBullet {
public:
    // It reaches one target more than this.
    int maxThunder = 0;

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    void DoMove() override;

private:
    bool FindTarget();

    // How far it jumps.
    float radius_ = 1;
    // Drawn through the points at which it jumped.
    Ref<LineRenderer> trail_;

    UseRef<BaseEnemy> target_;
    int count_ = 0;
};

// A beam that its owner ties to one enemy and updates. It does not move; its child does the hitting.
class BulletElectric : public HeroBullet {
public:
    UseRef<BaseEnemy> Target;
    Ref<HeroBullet> bulletCollider;

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void OpenUpdate(bool isAwake) override;
    void DoMove() override;

private:
    // Without a target the beams collapse.
    void PointBeams() const;

    Ref<LineRenderer> lightening_;
    Ref<LineRenderer> lighteningShadown_;
    Color colorNormal_;
    Color colorAwake_;
};

}  // namespace game
