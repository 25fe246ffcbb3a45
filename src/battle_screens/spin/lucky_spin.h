#pragma once

#include "framework/game.h"

namespace game {

// One prize of a spin.
struct CardGetInfo {
    int id = 0;
    // The level that the perk has reached or, for the gold card, the amount.
    int level = 0;

    bool operator==(const CardGetInfo&) const = default;
};

// The rules of the lucky spin.
namespace LuckySpin {

inline constexpr int kReels = 5;

// Raises some of the hero's perks, unless it is `goldOnly`, and credits gold for every other reel. Answers
// the prizes, one for each reel.
List<CardGetInfo> Spin(bool goldOnly);

// How many upgrades a spin gives when so many are possible.
int ProcessingRate(int possible);

}  // namespace LuckySpin
}  // namespace game
