#pragma once

#include "engine/core/curve.h"
#include "hero/skills/base_skill.h"

// Skills whose attack is one wide blow.
namespace game {

// Indexed by level, as are the lists of the configs that build on it.
struct CfgBlast {
    List<float> mDamage;
    // The blast's scale.
    List<float> mAOE;
    // Seconds of the cool-down.
    List<float> mSpeedAtk;

    void Describe(Fields& fields);
    void ApplyTo(BaseSkill& skill) const;
};

struct CfgGrenade : CfgBlast {
    // Flights a second.
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// Lobs a grenade towards the nearest enemy.
class SkillBombExplosion : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgGrenade> cfgBomb_;
    // The shortest and the longest throw.
    Vec2 distanceMove_{0, 0};
};

using CfgMeteorite = CfgBlast;

// Drops a meteor where the nearest enemy is now.
class SkillStoneFromSky : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgMeteorite> cfgMeteorite_;
};

struct CfgSoundWave : CfgBlast {
    // One over the seconds that a wave lasts.
    List<float> mSpeedBullet;
    // The share of speed that it takes.
    List<float> mSlowTarget;

    void Describe(Fields& fields);
};

// Sends out a ring that grows around the hero and slows.
class SkillSoundWave : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgSoundWave> cfgSoundWave_;
    // The share of the full size, over the wave's progress.
    Curve animationCurve_;
};

}  // namespace game
