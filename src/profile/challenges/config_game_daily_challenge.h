#pragma once

#include "profile/challenges/daily_challenge.h"

namespace game::ConfigGameDailyChallenge {

// Applies a modifier to the running battle, for as long as that lasts. Call it when the hero starts.
void AddType(TypeDailyChallenge modifier);

}  // namespace game::ConfigGameDailyChallenge
