#pragma once

#include "profile/reward.h"

namespace game {

// Counts earned gold and rubies for the seven-day goals and the achievements; other rewards count for none.
void CountEarning(const Reward& reward);

}  // namespace game
