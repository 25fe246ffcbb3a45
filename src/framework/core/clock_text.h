#pragma once

#include "framework/game.h"

// Durations as the countdowns show them.
namespace game {

// "05:09:03"; the hours go on beyond a day.
inline std::string HoursText(int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// "09:03"
inline std::string MinutesText(int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace game
