#pragma once

#include "profile/reward.h"

// Buying with one of the two currencies, `RewardId::Gold` and `RewardId::Ruby`.
namespace game {

struct Price {
    RewardId currency;
    int amount = 0;
};

bool CanAfford(Price price);
// Takes the price, saves and redraws the counters; or refuses with a toast.
bool Pay(Price price);

}  // namespace game
