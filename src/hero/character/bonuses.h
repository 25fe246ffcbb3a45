#pragma once

#include "framework/game.h"

// The records that add to the hero's stat asset. The fourth, `BonusGear`, comes with the gear.
namespace game {

// What the profile's skill tree gives. Percentages are whole: 10 is 10 %.
struct BonusSkillPoint {
    float bonusAtk = 0;
    float bonusHP = 0;
    float bonusDef = 0;
    float decreDamage = 0;
    float restoreWhenKillMonster = 0;
    bool GetActiveSkillWhenStart = false;

    // Percentages.
    float increDamamgeCreep = 0;
    float increDamamgeBoss = 0;
    float bonusCrit = 0;
    float bonusDamageCrit = 0;
    float autoHealHp = 0;
    float decrePercentDamage = 0;
    float restoreHPWhenDead = 0;
    // More from every heal.
    float bonusStealHealth = 0;
    float bonusExp = 0;
    float bonusSpeed = 0;
    float bonusAtkSpeed = 0;
    float bonusSpeedBullet = 0;
    float restoreHpWhenLevelUp = 0;

    // Gives nothing without a profile, or in the survival challenge.
    void LoadData();
};

// The totals of the passive perks, as fractions: 0.1 is 10 %.
struct BonusPasstive {
    float mBonusAtk = 0;
    float mBonusHp = 0;
    // Of the maximum, every second.
    float mBonusRecoverHp = 0;
    float mBounsDecreDamge = 0;
    float mBonusSpeedMove = 0;
    // Raises the attack and the maximum hit points, and slows the walk.
    float mBonusSpeedGrowUp = 0;
    // Units.
    float mBonusRangeCollected = 0;
    float mBonusGoldCollect = 0;
    float mBonusExp = 0;

    // For weapons and skills.
    float mBounsTimeLifeSkill = 0;
    float mBonusSizeSkill = 0;
    float mBonusSpeedAtk = 0;
    float mBonusSpeedBullet = 0;
    float mBonusTimeEff = 0;
};

// One battle's overrides, written by the challenge modes and the daily modifiers. Fractions unless noted.
struct ConfigCharacter {
    // While set, these three replace the hero's computed stats.
    bool config = false;
    int atk = 0;
    int hp = 0;
    int def = 0;

    // Flat; it also counts under fixed stats.
    float bonusAtk = 0;
    float bonusSpeed = 0;
    float bonusExp = 0;
    // Units.
    float bonusRadiusItem = 0;
    // A whole percentage.
    float bonusCrit = 0;
    float bonusDamageCrit = 0;
    float decreDamageBullet = 0;
    float decreDamagEngageEnemy = 0;
    // True forbids regeneration.
    bool canAutoHealthHp = false;

    // The hits that each new enemy swallows.
    int countIgnoreDamage = 0;
    float bonusHpEnemy = 0;
    // Above 0, it multiplies the enemies' speed.
    float bonusSpeedEnemy = 0;
    // Multiplies the slows, stuns and knock-backs of enemies.
    float bonusEffCC = 1;
    // True makes enemies immune to those.
    bool canEffectCC = false;
};

}  // namespace game
