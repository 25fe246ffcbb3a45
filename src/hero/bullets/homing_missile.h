#pragma once

#include "engine/core/curve.h"
#include "hero/bullets/hero_bullet.h"

namespace game {

// The robot that fired a missile: it decides the looks and the damage total.
NAMED_ENUM(TypeAutoBot, Angle, Evil, AngleEvil);

// Flies a curved path to a point, `speed` of the way a second, and bursts there or on what it meets.
class BulletMissibleHoming : public HeroBullet {
public:
    Vec2 posInit{0, 0};
    Vec2 posTarget{0, 0};
    // The sideways swing of the flight, and its share over the progress.
    Vec2 NoisePos{0, 0};
    Curve moveCurve;

    void Describe(Fields& fields) override;
    void OnUnActive() override;
    void OpenImgBullet(TypeAutoBot robot);
    void DoMove() override;
    void DoDestroy() override;

private:
    void Explosion() const;

    // The share of the way over the progress.
    Curve PosCurve_;
    List<Ref<Node>> bulletsAngleEvil_;

    TypeAutoBot robot_ = TypeAutoBot::Angle;
    float progress_ = 0;
};

// Its damage and its lifetime are its template's.
class BulletExplosionHommingMissible : public BaseBullet {
public:
    void Describe(Fields& fields) override;
    void OpenImg(TypeAutoBot robot) const;
    void PlaySound() override;

private:
    List<Ref<Node>> trans_;
};

}  // namespace game
