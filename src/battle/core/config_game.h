#pragma once

#include "framework/game.h"

// The battle's fixed numbers.
namespace game::ConfigGame {

// The level at which a weapon or a skill is awakened.
inline constexpr int LevelAwakePower = 5;
// Begins a diagnostic line of the log.
inline constexpr std::string_view Notice = "NOTICE : ";

// Physics layers.
inline constexpr int LayerHero = 8;
inline constexpr int LayerEnemy = 9;
inline constexpr int LayerBulletEnemy = 10;
// What every bullet may hit, beside its own target layer.
inline constexpr int LayerGetEff = 11;
inline constexpr int LayerBulletPlayer = 12;
// Pickups that shots can break.
inline constexpr int LayerCrate = 13;

// Tells the physics which of these layers meet.
void SetLayerRules();

}  // namespace game::ConfigGame
