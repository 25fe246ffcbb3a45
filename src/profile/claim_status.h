#pragma once

namespace game {

// The state of a map, quest or challenge chest, with the numbers that the save file holds.
enum class ClaimStatus { Locked = -1, Claimable = 0, Claimed = 1 };

}  // namespace game
