#pragma once

#include "enemies/bullets/bullet_enemy.h"

namespace game {

// A missile that swerves to a spot and bursts there. Only its blasts hurt; a blocker stops it without one.
// Its speed is the share of the flight that it covers in a second.
class BulletEnemyFireAutoAim : public BulletEnemy {
public:
    Vec2 posInit{0, 0};
    Vec2 posTarget{0, 0};
    // How far, and to which side, it swerves.
    Vec2 NoisePos{0, 0};

    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;
    void DoDestroy() override;
    void DoActiveBullet(BaseCharacter& /*target*/) override {}

private:
    void Explosion() const;

    // Over the flight: the share of the swerve, and of the way.
    Curve moveCurve_;
    Curve PosCurve_;
    float t_ = 0;
};

}  // namespace game
