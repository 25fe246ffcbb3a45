#pragma once

#include "framework/game.h"

namespace game {

// Spaces out what a moving enemy leaves behind: puddles of poison, patches of sand.
class Trail {
public:
    Trail() = default;
    explicit Trail(Vec2 lastMark) : lastMark_(lastMark) {}

    // Whether the next mark belongs on this spot, which then counts as the last.
    bool IsDue(Vec2 spot) {
        if (lastMark_ && Distance(*lastMark_, spot) < kSpacing) return false;
        lastMark_ = spot;
        return true;
    }

private:
    static constexpr float kSpacing = 0.9f;

    std::optional<Vec2> lastMark_;
};

}  // namespace game
