/*
 * Turns numbers and lists into short display or storage text, and gives the local clock.
 */
#include "framework/core/game_helper.h"

#include <fmt/format.h>

namespace game {

namespace {

struct Magnitude {
    int unit;
    char suffix;
};

constexpr Magnitude kMagnitudes[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};

std::string Shorten(int value, bool withDecimal) {
    for (const auto [unit, suffix] : kMagnitudes) {
        // The units must stay in descending order, as the first one that fits wins.
        if (value < unit) continue;
        if (!withDecimal) return fmt::format("{}{}", value / unit, suffix);
        // The digit is cut from the remainder: 12399 leaves 399, and 399 / 100 gives 3.
        return fmt::format("{}.{}{}", value / unit, value % unit / (unit / 10), suffix);
    }
    // Anything below 1000 ends here, negative numbers of any size included.
    return std::to_string(value);
}

}  // namespace

std::string GameHelper::CvInt2String(int value) {
    return Shorten(value, false);
}

std::string GameHelper::CvInt2StringF(int value) {
    return Shorten(value, true);
}

int64_t GameHelper::systemCurrentSecond() {
    return Time::UtcSeconds() + Time::ZoneOffset();
}

std::string ListUtils::CvListInt2String(std::span<const int> values) {
    return fmt::format("{}", fmt::join(values, "="));
}

std::string ListUtils::CvArrInt2String(std::span<const int> values) {
    return fmt::format("{}", fmt::join(values, ","));
}

}  // namespace game
