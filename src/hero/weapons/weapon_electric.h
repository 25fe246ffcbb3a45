#pragma once

#include "hero/weapons/base_weapon.h"

namespace game {

class BaseEnemy;
class BulletElectric;

// One lightning ball. It ties each of its `countBullet` bolts to another enemy in reach, and a bolt holds on
// for as long as it can.
class WeaponElectric : public BaseWeapon {
public:
    float radiusFire = 0;

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    // Builds the bolts, which do `atk` damage.
    void Initilize() override;
    // Ties the free bolts, and runs all of them for one frame.
    void Fire() override;

    void OpenUpdate(bool isAwake);
    // True when none of its bolts holds that enemy.
    bool IsVailTarget(const BaseEnemy& enemy) const;

private:
    bool CanHold(const BaseEnemy& enemy) const;
    void ReturnBolts();

    Ref<Node> upgrade1_;
    Ref<Node> upgrade2_;
    List<Ref<BulletElectric>> bulletElectrics_;
};

}  // namespace game
