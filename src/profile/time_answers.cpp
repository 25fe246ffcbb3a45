/*
 * Reads a time from JSON text, either as a ready count of seconds or as London date and clock
 * fields that are turned into one. Both paths pass their numbers through WholeNumber, and a field
 * that is unreadable or out of range makes the whole result empty.
 */
#include "profile/time_answers.h"

#include <chrono>

#include "engine/core/data.h"
#include "framework/game.h"

namespace game {

namespace {

using namespace std::chrono;

constexpr int kFirstYear = 1971;
constexpr int kLastYear = 9999;

std::optional<int64_t> WholeNumber(const Data& member, int64_t low, int64_t high) {
    const std::optional<int64_t> value = ParseLong(member.Text());
    return value && *value >= low && *value <= high ? value : std::nullopt;
}

// For 1971 this is 365 days of 86,400 seconds: 31,536,000.
constexpr int64_t StartOf(int calendarYear) {
    return sys_seconds(sys_days(year(calendarYear) / January / 1)).time_since_epoch().count();
}

// The hour that October repeats cannot be told apart, and counts as summer.
bool IsBritishSummerTime(sys_seconds wallClock, year calendarYear) {
    // The last Sunday of the month at 02:00 on the London clock. In 2024 that is 31 March and 27
    // October, so 1 July 12:00 is summer time and becomes 11:00 universal time.
    const auto changeIn = [calendarYear](month m) { return sys_days(calendarYear / m / Sunday[last]) + 2h; };
    return wallClock >= changeIn(March) && wallClock < changeIn(October);
}

}  // namespace

std::optional<int64_t> ParseTime(std::string_view answer) {
    const Data json = Data::TryJson(answer).value_or(Data());
    return WholeNumber(json["unixtime"], StartOf(kFirstYear), StartOf(kLastYear));
}

std::optional<int64_t> ParseTime1(std::string_view answer) {
    const Data json = Data::TryJson(answer).value_or(Data());
    const auto y = WholeNumber(json["year"], kFirstYear, kLastYear);
    const auto m = WholeNumber(json["month"], 1, 12);
    const auto d = WholeNumber(json["day"], 1, 31);
    const auto hour = WholeNumber(json["hour"], 0, 23);
    const auto minute = WholeNumber(json["minute"], 0, 59);
    const auto second = WholeNumber(json["seconds"], 0, 59);
    if (!y || !m || !d || !hour || !minute || !second) return std::nullopt;

    const year_month_day date = year(static_cast<int>(*y)) / static_cast<int>(*m) / static_cast<int>(*d);
    // The day was checked against 31 alone; this turns down dates such as 31 April.
    if (!date.ok()) return std::nullopt;
    sys_seconds time = sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second);
    if (IsBritishSummerTime(time, date.year())) time -= 1h;
    return time.time_since_epoch().count();
}

}  // namespace game
