#pragma once

#include "hero/skills/base_skill.h"

// Skills that throw something which goes on hurting where it comes down. Config lists are indexed by level,
// and a `noiseHeight` is the range from which each arc's height is drawn.
namespace game {

struct CfgChemistry {
    List<int> mNumBullet;
    List<float> mDamage;
    // The puddle's scale.
    List<float> mAOEStart;
    // Units of the throw, and seconds of the cool-down.
    List<float> mRange;
    List<float> mTime;

    void Describe(Fields& fields);
};

// Lobs a ring of barrels that leave poison puddles.
class SkillChemicalBucket : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgChemistry> cfgChemistry_;
    Vec2 noiseHeight_{1, 1};
};

struct CfgCaptapul {
    // At most three.
    List<int> countBullet;
    List<float> bonusAtk;
    List<float> size;
    // Seconds of rolling, and of the cool-down.
    List<float> lifeTime;
    List<float> timeDelay;

    void Describe(Fields& fields);
};

// A catapult config with nothing in it, which no skill reads.
struct CfgCatapul {
    void Describe(Fields& /*fields*/) {}
};

// Lobs a fan of boulders towards one of the nearest enemies.
class SkillCatapul : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgCaptapul> cfgCaptapul_;
    Vec2 noiseHeight_{1, 1};
    float radius_ = 0;
};

struct CfgNail {
    // The share of speed that a trap takes.
    float mSlowTarget = 0;
    List<int> mNumBullet;
    List<float> mDamage;
    // A trap's scale.
    List<float> mWidAOE;
    // Seconds of a trap's life, and of the cool-down.
    List<float> mTime;
    List<float> mAtkSpeed;

    void Describe(Fields& fields);
};

// Rolls a ring of snowballs that leave slowing ice.
class SkillSlowAreaRandom : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgNail> cfgNail_;
    float radius_ = 0;
};

}  // namespace game
