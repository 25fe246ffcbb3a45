#pragma once

namespace game {

// The state of a map, quest or challenge chest, with the numbers that the save file holds.
enum class ClaimStatus { Locked = -1, Claimable = 0, Claimed = 1 };

// The same for the seven-day goals, the 28-day calendar and the growth fund, which are saved from 0.
enum class RewardStatus { Locked, Claimable, Claimed };

}  // namespace game
