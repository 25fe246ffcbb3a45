#pragma once

#include "framework/core/game_types.h"
#include "hero/character/bonuses.h"

// The perks that change the hero's numbers. The battle scene holds one object of each kind.
namespace game {

class PlayerCharacter;

struct CfgPassive {
    // Indexed by level. A level's value replaces the one before it.
    List<float> mValue;

    void Describe(Fields& fields);
};

class BaseSkillPassive : public Component {
public:
    static constexpr int kTopLevel = 4;

    TypePassiveSkill type{};
    int level = 0;

    void Describe(Fields& fields) override;

    // For every card taken.
    virtual void LevelUp(int newLevel) { level = newLevel; }
    // One level more, up to the top.
    void LevelUpSkill();
    bool IsMaxSkill() const { return level >= kTopLevel; }
    // Awakens the hero's active skills that pair with this passive and are ready.
    void DoAwakePower(const PlayerCharacter& hero) const;
    // Whether the hero owns, at its top level, the passive that the card table pairs with that perk.
    static bool HasMasteredPairOf(const PlayerCharacter& hero, int perkId);

protected:
    float Value() const { return cfgPassive_->mValue[level]; }
    static BonusPasstive& HeroTotals();

private:
    Asset<CfgPassive> cfgPassive_;
};

// A passive that writes its value into one of the hero's totals.
template <float BonusPasstive::*Total>
class PassiveOf : public BaseSkillPassive {
public:
    void LevelUp(int newLevel) override {
        level = newLevel;
        HeroTotals().*Total = Value();
    }
};

class SkillPassiveHeartStone : public PassiveOf<&BonusPasstive::mBonusHp> {};
class SkillPassiveArmMetal : public PassiveOf<&BonusPasstive::mBonusSpeedAtk> {};
class SkillPassiveChemistry : public PassiveOf<&BonusPasstive::mBonusTimeEff> {};
class SkillPassiveGloveMetal : public PassiveOf<&BonusPasstive::mBonusSpeedMove> {};
class SkillPassiveGlass : public PassiveOf<&BonusPasstive::mBonusGoldCollect> {};
class SkillPassiveSpeaker : public PassiveOf<&BonusPasstive::mBounsTimeLifeSkill> {};
class SkillPassiveCompressor : public PassiveOf<&BonusPasstive::mBonusSpeedBullet> {};
class SkillPassiveBattery : public PassiveOf<&BonusPasstive::mBonusRecoverHp> {};
class SkillPassiveBook : public PassiveOf<&BonusPasstive::mBonusExp> {};
class SkillPassiveBombC4 : public PassiveOf<&BonusPasstive::mBonusSizeSkill> {};
class SkillPassiveArmor : public PassiveOf<&BonusPasstive::mBounsDecreDamge> {};
class SkillPassiveMagnet : public PassiveOf<&BonusPasstive::mBonusRangeCollected> {};

// Also heals the hero by the rise of its maximum.
class SkillHeartStone : public SkillPassiveHeartStone {
public:
    void LevelUp(int newLevel) override;
};

// Also hands the new attack to the main weapon.
class SkillPassiveCompoundV : public PassiveOf<&BonusPasstive::mBonusAtk> {
public:
    void LevelUp(int newLevel) override;
};

// Also enlarges and heals the hero.
class SkillPassiveGrowUp : public PassiveOf<&BonusPasstive::mBonusSpeedGrowUp> {
public:
    void LevelUp(int newLevel) override;
};

// Answers hits with a shock wave. Every card taken makes each hit, and each second of cool-down, count once
// more.
class SkillPassiveTakeHit : public BaseSkillPassive {
public:
    void Describe(Fields& fields) override;
    void LevelUp(int newLevel) override;

private:
    void DoActionTakeHit();

    // Seconds of cool-down, by level.
    List<float> value_;

    float bonusDamage_ = 0;
    float timeCoolDown_ = 0;
    float time_ = 0;
    int countActive_ = 0;
};

}  // namespace game
