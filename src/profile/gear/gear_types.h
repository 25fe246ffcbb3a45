#pragma once

#include <array>

#include "framework/game.h"

namespace game {

// The config ids of real gear. `NoneWeapon` exists only in battle.
NAMED_ENUM(TypeGearAccessory, LazerSword = 1, IronSword, BoxingGloves, MagicScepter, SensuFan, Shuriken,
           DoubleRevolver, MjolnirHammer = 9, BerserkerHat = 11, BerserkerArmor, BerserkerBoosts,
           BerserkerGloves, BerserkerNecklet, HunterHat = 21, HunterArmor, HunterBoosts, HunterGloves,
           HunterNecklet, SSHat = 36, SSArmor, SSBoosts, SSGloves, SSNecklet, NoneWeapon);

// The rarity bands, each a run of stars.
NAMED_ENUM(TypeRarity, Common, UnCommon, Rare, Epic, Legendery, God);

inline constexpr int kGearSlots = 6;
inline constexpr int kRarityBands = 6;
inline constexpr std::array<int, kRarityBands> kFirstStarOfBand{0, 1, 2, 4, 7, 11};
// Plus the slot: the config id of a common material, which is good only for merging.
inline constexpr int kCommonMaterialId = 1000;

// S gear is a quarter stronger than the rest.
constexpr bool IsSuperGear(int idCfg) {
    return (idCfg >= 8 && idCfg <= 10) || (idCfg >= 36 && idCfg <= 40);
}

// The order of a hero's three stats.
enum class HeroStat { Attack, Defence, HitPoints };

// Items are shared, because a popup may still show one that a merge has used up.
class EquipItem;
using GearPtr = std::shared_ptr<EquipItem>;
using GearList = List<GearPtr>;

}  // namespace game
