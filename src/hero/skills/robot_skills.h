#pragma once

#include "hero/bullets/homing_missile.h"
#include "hero/skills/base_skill.h"
#include "hero/weapons/base_weapon.h"

// The robots that fly beside the hero and fire homing missiles.
namespace game {

// Indexed by level, and shared by the three robots.
struct CfgAngelDevil {
    List<float> mRange;
    // Seconds of a reload.
    List<float> mSpeedAtk;
    List<int> mNumBulletAngel;
    List<float> mDamageAngel;
    List<int> mNumBulletDevil;
    List<float> mDamageDevil;

    void Describe(Fields& fields);
};

// A robot's launcher: each shot is a missile at a random enemy in range. Its robot writes its numbers.
class WeaponMissibleHoming : public BaseWeapon {
public:
    float range = 0;

    void Describe(Fields& fields) override;
    void DoActiveWeapon() override;

private:
    // Each missile draws one for its swing.
    List<Curve> animationCurves_;
    // Ranges, in units on either axis: of the swing, and of the scatter about the target.
    Vec2 noiseAngle_{0, 0};
    Vec2 noisePos_{0, 0};
    TypeAutoBot typeAutoBot_ = TypeAutoBot::Angle;
};

// The angel. Its damage follows the hero's attack only when a level or a passive changes.
class SkillRobotAutoAim01 : public BaseSkill {
public:
    void Describe(Fields& fields) override;
    void Intialize() override;
    void AdapterPassivePlayer() override;

protected:
    void ReadLevel() override;

    Asset<CfgAngelDevil> cfgAngelDevil_;

private:
    void DoMove() override;
    void DoActiveAllway() override { mainWeapon_->DoUpdateWeapon(); }

    Vec2 disToPlayer_{0, 0};
    // How fast it follows.
    float speed_ = 0;
    Ref<WeaponMissibleHoming> mainWeapon_;
};

// The devil.
class SkilRobotAutoAim02 : public SkillRobotAutoAim01 {
    void ReadLevel() override;
};

// Their union: always the awakened angel's numbers.
class SkillRobotAutoAim03 : public SkillRobotAutoAim01 {
    void ReadLevel() override;
};

}  // namespace game
