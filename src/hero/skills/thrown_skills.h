#pragma once

#include "hero/skills/base_skill.h"

// Skills that throw straight-flying things from the hero. Config lists are indexed by level.
namespace game {

struct CfgTelephone {
    List<int> mNumberBullet;
    List<float> mDamage;
    // Added to the scale of 1.
    List<float> mAOE;
    // Seconds of the cool-down, and of a console's life.
    List<float> mSpeekAtk;
    List<float> mRange;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// Hurls consoles in all directions at once.
class SkillThrowWeapon : public BaseSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void DoActive() override;

    Asset<CfgTelephone> cfgTelephone_;
    float speedRoation_ = 0;
};

struct CfgCard {
    List<int> mNumBullet;
    List<float> mDamage;
    // The share of the target's maximum hit points.
    List<float> mDamageMaxHp;
    List<float> mSizeBullet;
    // Seconds of the cool-down, and of a card's life.
    List<float> mSpeedAtk;
    List<float> mRange;
    List<float> mSpeedBullet;

    void Describe(Fields& fields);
};

// Throws a burst of cards, each at the enemy that is then the nearest.
class SkillThrowCard : public BurstSkill {
public:
    void Describe(Fields& fields) override;

private:
    void ReadLevel() override;
    void Shoot() override;

    Asset<CfgCard> cfgCard_;
};

}  // namespace game
