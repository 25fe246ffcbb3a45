#pragma once

#include "hero/bullets/bombs.h"

// Bullets that are thrown in an arc. Their `speed` is the pace of the flight, whatever its length.
namespace game {

// Beside a bullet: carries it along the ground to a point, while its picture rises and tumbles above its
// shadow.
class LobFlight : public Component {
public:
    // The picture.
    Ref<Node> img;

    void Describe(Fields& fields) override;

    // From where the bullet is now. The height is in the bullet's own scale.
    void Begin(Vec2 target, float height);
    // By this share of the whole flight. True when it has landed.
    bool Advance(float share);

private:
    Ref<Node> shadown_;
    // Over the flight's progress: the share of the way, the share of the height, and the shadow's scale.
    Curve curveWay_;
    Curve curvePos_;
    Curve curveShadown_;

    Vec2 initPos_{0, 0};
    Vec2 targetPos_{0, 0};
    float offSetY_ = 0;
    float time_ = 0;
};

// A grenade: it bursts where it lands, or on the first enemy on its way.
class BulletBombExplosion : public BulletCarrier {
public:
    Ref<LobFlight> flight;
    float rangeExplosion = 1;

    void Describe(Fields& fields) override;
    void DoMove() override;

private:
    void Explosion() override;
};

// A barrel that leaves a puddle where it lands, or on the first enemy on its way.
class BulletThrowBucket : public BulletCarrier {
public:
    Ref<LobFlight> flight;
    // The puddle's seconds and scale.
    float timeLifeBucket = 0;
    float sizeBucket = 1;

    void Describe(Fields& fields) override;
    void DoMove() override;

private:
    void Explosion() override;
};

// A boulder that lands and rolls on along `direct`, knocking enemies back.
class BulletCatapul : public HeroBullet {
public:
    Ref<LobFlight> flight;
    // Seconds of rolling.
    float timeLifeBucket = 0;

    BulletCatapul() : HeroBullet(&PerkDamakgeInfo::SkillCatapul) {}
    void Describe(Fields& fields) override;
    void Initlize(Vec2 direction = {0, 0}) override;
    void DoMove() override;
    void DoActiveBullet(BaseCharacter& target) override;

private:
    void SetRolling(bool rolling);

    // Shown while it rolls.
    Ref<Node> dust_;
    bool isRolling_ = false;
};

}  // namespace game
