#pragma once

#include "hero/bullets/hero_bullet.h"

// Bullets that hurt everything within their circle again and again.
namespace game {

class BaseEnemy;

// Hurts every enemy inside twice a second, whatever the contacts.
class BulletAllwaysDamge : public HeroBullet {
public:
    // Seconds to the next tick. A reused area goes on where it left off.
    float delayTimeActiveBullet = 0;
    // The radius, in units.
    float sizeExplosion = 0;

    using HeroBullet::HeroBullet;

    // Measures the radius, so scale it first.
    void Initlize(Vec2 direction = {0, 0}) override;
    // Measures the radius anew, from the collider and the scale.
    virtual void UpdateSize();
    void DoMove() override;
    void DoActiveBullet(BaseCharacter&) override {}

protected:
    // Counts the frame off; when the time is up, hurts those inside. Answers how many were hurt.
    int Tick(float interval);
    // Plays the hit sound when there are any.
    List<Ref<BaseEnemy>> ReachEnemies();
};

// The field at the end of a lightning bolt, which ticks twice as often.
class BulletElectrix : public BulletAllwaysDamge {
public:
    BulletElectrix() : BulletAllwaysDamge(&PerkDamakgeInfo::SkillElectric) {}

    void DoMove() override;
    void PlaySound() override;
};

// A boxing fist. It also hits whoever enters, and between its ticks shoves all but bosses away from the hero.
class BulletBallKnockBack : public BulletAllwaysDamge {
public:
    // The push's units.
    float force = 0;

    BulletBallKnockBack() : BulletAllwaysDamge(&PerkDamakgeInfo::mainWeapon) {}

    void Describe(Fields& fields) override;
    void DoMove() override;
    void DoActiveBullet(BaseCharacter& target) override;

protected:
    float pushSeconds_ = 0.2f;
};

// A fist with a longer reach and a light push.
class BulletBall : public BulletBallKnockBack {
public:
    BulletBall();

    void UpdateSize() override;
};

// An area on the ground. Its total counts each enemy once, as it enters, and not the ticks.
class GroundArea : public BulletAllwaysDamge {
public:
    using BulletAllwaysDamge::BulletAllwaysDamge;

    void DoMove() override;
    void DoActiveBullet(BaseCharacter&) override { CountDamage(); }
};

// A poison puddle.
class BulletChemical : public GroundArea {
public:
    BulletChemical() : GroundArea(&PerkDamakgeInfo::SkillChemicalBucket) {}
};

// A nuclear bomb's fallout.
class BulletExplosionNuclear : public GroundArea {
public:
    BulletExplosionNuclear() : GroundArea(&PerkDamakgeInfo::SkillNuclear) {}

    void PlaySound() override {}
};

// A burning patch of ground; its template makes it last.
class BulletFire : public BaseBullet {};

// Stays on the hero and drops patches of fire that do its `damage`.
class BulletTrailFire : public BaseBullet {
public:
    void DoMove() override;

private:
    // Seconds to the next patch.
    float time_ = 0;
};

// Beside a bullet: fades its whole look out over the last moments of its life.
class FadeWithAge : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<BaseBullet> bullet_;
};

}  // namespace game
