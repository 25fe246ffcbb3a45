#pragma once

#include "hero/skills/base_skill.h"

// Skills that keep things circling the hero. Config lists are indexed by level.
namespace game {

class BaseEnemy;
class BulletSaw;
class WeaponElectric;

struct CfgShield {
    // Added to a saw's scale at the awakened level.
    float mRepelTarget = 0;
    List<int> mNumberBullet;
    List<float> mDamage;
    // The ring's radius.
    List<float> mRange;
    // Seconds of the ring's life, and of the cool-down.
    List<float> mTimeLifeSkill;
    List<float> mSpeedAtk;

    void Describe(Fields& fields);
};

// A ring of saws that lasts a while after each cool-down, and for good once it is awakened.
class SkillDeathSaw : public BaseSkill {
public:
    void Describe(Fields& fields) override;
    void LevelUp(int newLevel) override;
    // Asks for the battery, whatever the card table pairs it with.
    void DoAwakePower(const PlayerCharacter& hero) override;

private:
    void ReadLevel() override;
    void DoActive() override;
    // In place of the last ring.
    void SpawnSaw();

    Asset<CfgShield> cfgShield_;
    // A level-up then keeps the template's numbers.
    bool isConfigSelf_ = false;
    float radiusSaw_ = 0;

    UseRef<BulletSaw> bullet_;
};

// A scene object beside the saws; it is no skill and does nothing by itself.
class SkillSawWave : public Component {};

struct CfgLightningBall {
    // Balls, and the bolts of each.
    List<int> mNumTurn;
    List<int> mNumBullet;
    List<float> mDamage;
    // A ball's reach.
    List<float> mRange;

    void Describe(Fields& fields);
};

// Lightning balls on an orbit. They keep their damage and reach until the next level builds them anew.
class SkillElectrix : public BaseSkill {
public:
    void Describe(Fields& fields) override;
    void LevelUp(int newLevel) override;
    // True when no bolt of any ball holds that enemy.
    bool IsVailTarget(const BaseEnemy& enemy) const;

private:
    void ReadLevel() override;
    void DoActiveAllway() override;
    void SpawnElectrix();

    Asset<CfgLightningBall> cfgLightningBall_;
    // Degrees a frame.
    float speedRoation_ = 0;

    List<Ref<WeaponElectric>> weaponElectrics_;
};

}  // namespace game
