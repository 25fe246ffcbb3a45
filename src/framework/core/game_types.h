#pragma once

#include "framework/game.h"

// The identifiers that several parts of the game share. Saves and level data hold their numbers, and resource
// paths their names: change neither.
namespace game {

// The heroes, named as their classes.
NAMED_ENUM(TypeCharacter, CharacterFighter, CharacterSwordMaster, CharacterWarrior, CharacterWizard,
           CharacterSummoner, CharacterAssassin, CharacterSniper);

// The mode of a battle.
NAMED_ENUM(TypeChallenge, Traditional, Survior, SuperBig, Destroyer, GoldFarm, DailyChallenage, Tutorial);

// The shape of a battle's map.
NAMED_ENUM(TypeModeGamePlay, Infinite, Vertical, Square, Special, Random);

// Weapons, skills and passives share one range of numbers: each value is also a perk id.
NAMED_ENUM(TypeWeapon, LazeSword = 100, Sword, Boxing, MagicStick, Summoner, Ninja, Gun, ThorHammer,
           NoneWeapon);

// The negative ones are evolutions.
NAMED_ENUM(TypeSkill, SkillBomb, SkillThrowWeapon, SkillDeathSaw, SkillThrowCard, SkillReflectScreen,
           SkillBombExplosion, SkillElectric, SkillRobotAutoAmin02, SkillSlow, SkillSoundWave,
           SkillRobotAutoAmin01, SkillStoneFromSky, SkillChemicalBucket, SkillReflectLimit, SkillCatapul = 28,
           SkillLineWeapon = 30, SkillBombStun = -100, SkillNuclear = -101, SkillRobotAutoAmin03 = -102,
           SkillRefelctSlow = -103);

NAMED_ENUM(TypePassiveSkill, SkillHeartStone = 14, SkillPassiveArmMetal, SkillPassiveChemistry,
           SkillGloveMetal, SkillPassiveCompoundV, SkillPassiveGlass, SkillPassiveSpeaker,
           SkillPassiveCompressor, SkillPassivebattery, SkillPassiveBook, SkillPassiveBombC4, SkillArmor,
           SkillMagnet, SkillTakeHit, SkillSuperGrow = 29);

}  // namespace game
