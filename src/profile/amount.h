#pragma once

#include "framework/game.h"

namespace game {

// A count of something the player owns. It reads as an int, but sums stop at the ends of the range: a fortune
// never wraps round into a debt.
class Amount {
public:
    constexpr Amount(int value = 0) : value_(value) {}
    constexpr operator int() const { return value_; }

    Amount& operator+=(int64_t gain) { return *this = SaturatingAdd(value_, gain); }
    Amount& operator-=(int64_t loss) { return *this += -loss; }

private:
    int value_;
};

}  // namespace game

template <>
struct fmt::formatter<game::Amount> : fmt::formatter<int> {};
