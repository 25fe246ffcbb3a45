#pragma once

#include "framework/game.h"

namespace game {

// The state of a map, quest or challenge chest, with the numbers that the save file holds.
NAMED_ENUM(ClaimStatus, Locked = -1, Claimable, Claimed);

// The same for the seven-day goals, the 28-day calendar and the growth fund, which are saved from 0.
NAMED_ENUM(RewardStatus, Locked, Claimable, Claimed);

}  // namespace game
