/*
 * Gives code a constant for each sound effect, so that no caller spells a bare string. The sound
 * manager pairs each constant with a way of playing, loads the clip under its string and finds it
 * again by that string.
 */
#pragma once

// The keys of the sound effects; each is also its file's name in content/Sound/Effects.
namespace game::AudioClipDefine {

inline constexpr auto ButtonClick = "ButtonClick";
inline constexpr auto ButtonClick1 = "ButtonClick1";
// The name and the string may differ, as here, where code says Slash and the file is WeaponSword.
// Only the string reaches the disk, so renaming a sound file means changing the value, not the
// constant.
inline constexpr auto Slash = "WeaponSword";
inline constexpr auto Ninja = "WeaponNinja";
inline constexpr auto Gacha = "gacha";
inline constexpr auto Exp = "exp";
inline constexpr auto EquipGear = "Equip";
inline constexpr auto UnEquipGear = "UnEquipGear";
inline constexpr auto GameOver = "GameOver";
inline constexpr auto WinGame = "WinGame";
inline constexpr auto Electric = "Electric";
inline constexpr auto ThrowSmt = "ThrowSmt";
inline constexpr auto HitPerk = "HitPerk";
inline constexpr auto LevelUp = "LevelUp";
inline constexpr auto Reward = "Reward";
inline constexpr auto ElectrixHammer = "ExlectrixHammer";
inline constexpr auto ShowPopup = "ShowPopUp";
inline constexpr auto ShowPopupSmall = "ShowPopupSmall";
inline constexpr auto StoneFromSky = "StoneFromSky";
inline constexpr auto WaringBoss = "WaringBoss";
inline constexpr auto HitWeapon = "HitWeapon";
inline constexpr auto Dead = "Dead";
inline constexpr auto Health = "Health";
inline constexpr auto Shoot = "Shoot";
inline constexpr auto Explosion = "Explosion";
inline constexpr auto OpenBox = "OpenBox";
inline constexpr auto ShowReward = "ShowReward";
inline constexpr auto Gold = "Gold";
inline constexpr auto Diamond = "Diamond";
inline constexpr auto LvUpGear = "LvUpGear";

}  // namespace game::AudioClipDefine
