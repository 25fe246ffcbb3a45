#pragma once

#include "hero/skills/base_skill.h"

// Skills whose objects bounce about in the view. Config lists are indexed by level.
namespace game {

class BulletAllwaysActive;

struct CfgTire {
    List<float> mDamage;
    // The scale.
    List<float> mAOE;
    // Units a second.
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
    void ApplyTo(BaseSkill& skill) const;
};

// One tire for the whole battle. Awakened, it leaves slowing traps behind.
class SkillReflectSkill : public BaseSkill {
public:
    void Describe(Fields& fields) override;
    void Intialize() override;
    void AdapterPassivePlayer() override;

    // Where the tire bounces: the bounce box, recomputed at every move.
    const Rect& Box() const { return box_; }
    void UpdateBox();
    // A box just wider than the view around the hero, kept until the next move.
    void UpdateBoxClamp();

private:
    void ReadLevel() override;
    void DoMove() override;
    void DoActiveAllway() override;

    Asset<CfgTire> cfgTire_;
    Ref<BulletAllwaysActive> ball_;
    Vec2 direct_{0, 0};
    Rect box_{};
};

struct CfgBilliard : CfgTire {
    List<int> mNumberBullet;
    // Seconds of the cool-down.
    List<float> mSpeedAtk;

    void Describe(Fields& fields);
};

// A burst of stones in random directions. They travel with the hero, as the view does.
class SkillReflectLimit : public BurstSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoMove() override;
    void Shoot() override;

    Asset<CfgBilliard> cfgBilliard_;
    // A stone's bounces, and its spin.
    int countReflect_ = 0;
    float speedRotation_ = 0;
};

}  // namespace game
