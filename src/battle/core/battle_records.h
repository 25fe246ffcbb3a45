#pragma once

#include "framework/core/game_types.h"
#include "framework/game.h"

// What a battle has earned and dealt so far, for the pause and result popups.
namespace game {

// A piece of gear (1..18) or of a gear design (19..24).
NAMED_ENUM(TypeFragment, LazerSword = 1, IronSword, BoxingGloves, MagicScepter, SensuFan, Shuriken,
           DoubleRevolver, MjolnirHammer, BerserkerHat, BerserkerArmor, BerserkerBoosts, BerserkerGloves,
           BerserkerNecklet, HunterHat, HunterArmor, HunterBoosts, HunterGloves, HunterNecklet, WeaponDesign,
           NeckleDesign, GlovesDesign, HelmetDesign, ArmorDesign, BootsDesign);

struct ResourceGamePlay {
    int gold = 0;
    // In the order in which they were picked up.
    List<TypeFragment> fragments;
};

// Damage dealt, by the weapon or skill that dealt it.
struct PerkDamakgeInfo {
    float mainWeapon = 0;
    float SkillDeathSaw = 0;
    float SkillBomb = 0;
    float SkillThrowWeapon = 0;
    float SkillThrowCard = 0;
    float SkillReflectScreen = 0;
    float SkillBombExplosion = 0;
    float SkillElectric = 0;
    float SkillRobotAutoAmin02 = 0;
    float SkillSlow = 0;
    float SkillSoundWave = 0;
    float SkillRobotAutoAmin01 = 0;
    float SkillStoneFromSky = 0;
    float SkillChemicalBucket = 0;
    float SkillReflectLimit = 0;
    float SkillBombStun = 0;
    float SkillNuclear = 0;
    float SkillRobotAutoAmin03 = 0;
    float SkillCatapul = 0;
    float SkillLineWeapon = 0;

    float Total() const {
        return mainWeapon + SkillDeathSaw + SkillBomb + SkillThrowWeapon + SkillThrowCard +
               SkillReflectScreen + SkillBombExplosion + SkillElectric + SkillRobotAutoAmin02 + SkillSlow +
               SkillSoundWave + SkillRobotAutoAmin01 + SkillStoneFromSky + SkillChemicalBucket +
               SkillReflectLimit + SkillBombStun + SkillNuclear + SkillRobotAutoAmin03 + SkillCatapul +
               SkillLineWeapon;
    }
};

// One skill's damage, as a pair.
struct PerkDamage {
    TypeSkill typeSkill = TypeSkill::SkillBomb;
    float damage = 0;
};

// Names one of the totals: `&PerkDamakgeInfo::SkillBomb`.
using DamageTotal = float PerkDamakgeInfo::*;

}  // namespace game
