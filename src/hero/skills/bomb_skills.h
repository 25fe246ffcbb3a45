#pragma once

#include "hero/skills/base_skill.h"

// Skills that lay a ring of bombs around the hero. In their configs `mAOE` is the blast's scale and
// `mSpeedAtk` the cool-down in seconds.
namespace game {

class MineSkill : public BaseSkill {
public:
    void Describe(Fields& fields) override;

protected:
    // Sends a `Mine` from the hero to each place of the ring, and answers them for the finishing touches.
    template <class Mine>
    List<Ref<Mine>> LayRing(float firstAngle, std::optional<float> step, float lifetime) const;

private:
    float radius_ = 0;
};

// Indexed by level.
struct CfgBomb {
    List<int> mNumBullet;
    List<float> mDamage;
    List<float> mAOE;
    List<float> mSpeedAtk;
    // Seconds until a bomb goes off by itself.
    List<float> mTime;

    void Describe(Fields& fields);
};

// It has no awakened level: it merges into one of the two below instead.
class SkillBomb : public MineSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgBomb> cfgBomb_;
};

struct CfgNuclearBomb {
    int mNumBullet = 0;
    float mDamage = 0;
    float mAOE = 1;
    float mSpeedAtk = 0;

    void Describe(Fields& fields);
};

// Its bombs leave fallout.
class SkillNuclear : public MineSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgNuclearBomb> cfgNuclearBomb_;
};

struct CfgStunBomb : CfgNuclearBomb {
    // Seconds of the stun.
    float mTime = 0;

    void Describe(Fields& fields);
};

class SkillBombStun : public MineSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgStunBomb> cfgStunBomb_;
};

}  // namespace game
