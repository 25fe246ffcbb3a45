/*
 * Recognises two time services by a fragment of their address and writes the JSON of either for a
 * given moment. The first format carries plain Unix seconds; the second carries London's local
 * date and time, so only that one passes through InLondon.
 */
#include "device/time_services.h"

#include <fmt/core.h>

#include <chrono>

namespace device {
namespace {

using namespace std::chrono;

// Summer time runs from 01:00 UTC on March's last Sunday to the same on October's.
sys_seconds InLondon(sys_seconds utc) {
    const year thisYear = year_month_day(floor<days>(utc)).year();
    const auto changeIn = [thisYear](month m) { return sys_days(thisYear / m / Sunday[last]) + 1h; };
    // Both change moments are in UTC, like the argument. In 2024 they fall on 31 March and 27
    // October, so noon UTC on 1 July becomes 13:00.
    return utc >= changeIn(March) && utc < changeIn(October) ? utc + 1h : utc;
}

}  // namespace

std::optional<TimeService> TimeServiceAt(std::string_view url) {
    if (url.find(".invalid/api/timezone/") != url.npos) return TimeService::First;
    if (url.find(".invalid/api/Time/") != url.npos) return TimeService::Second;
    return std::nullopt;
}

std::string TimeReply(TimeService service, int64_t utcSeconds) {
    if (service == TimeService::First) return fmt::format(R"({{"unixtime":{}}})", utcSeconds);

    const sys_seconds now = InLondon(sys_seconds(seconds(utcSeconds)));
    // The day is cut after the shift to London time: 23:30 UTC in summer is reported as 00:30 of
    // the next day.
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    return fmt::format(
        R"({{"year":{},"month":{},"day":{},"hour":{},"minute":{},"seconds":{},"milliSeconds":0}})",
        int(date.year()), unsigned(date.month()), unsigned(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count());
}

}  // namespace device
