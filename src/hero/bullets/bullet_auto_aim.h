#pragma once

#include "hero/bullets/contact_bullets.h"

namespace game {

class BaseEnemy;

// The shuriken: it seeks one enemy after another, at `speed` units a second, or flies straight.
class BulletAutoAim : public MainWeaponBullet {
public:
    // It is spent once it has reached so many targets.
    int maxReflect = 2;

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    // Throws it straight, or at an enemy.
    void Initlize(Vec2 direction = {0, 0}) override;
    void Seek(BaseEnemy& target);
    void DoMove() override;
    void PlaySound() override;

private:
    void FindTarget();

    // How far it looks for its next target.
    float radius_ = 0;

    bool autoAim_ = false;
    UseRef<BaseEnemy> target_;
    int count_ = 0;
    // Where the target was last seen.
    Vec2 posTarget_{0, 0};
};

}  // namespace game
