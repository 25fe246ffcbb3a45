#pragma once

#include <span>

#include "framework/game.h"

namespace game {

inline constexpr int64_t kSecondsPerDay = 86400;

namespace GameHelper {

// Short numbers, truncated and never rounded: 12399 is "12K", and "12.3K" with the decimal.
std::string CvInt2String(int value);
std::string CvInt2StringF(int value);

// Seconds since 1970 on the device's clock, in its local time.
int64_t systemCurrentSecond();

// When the day of `currTime` began, on the same clock.
constexpr int64_t GetTimeStartDay(int64_t currTime) {
    return currTime / kSecondsPerDay * kSecondsPerDay;
}

}  // namespace GameHelper

namespace ListUtils {

// "3=4"
std::string CvListInt2String(std::span<const int> values);
// "3,4"
std::string CvArrInt2String(std::span<const int> values);

}  // namespace ListUtils

}  // namespace game
