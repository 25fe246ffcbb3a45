#include "device/time_services.h"

#include <fmt/core.h>

#include <chrono>

namespace device {

std::optional<TimeService> TimeServiceAt(std::string_view url) {
    if (url.find(".invalid/api/timezone/") != url.npos) return TimeService::First;
    if (url.find(".invalid/api/Time/") != url.npos) return TimeService::Second;
    return std::nullopt;
}

std::string TimeReply(TimeService service, int64_t utcSeconds) {
    if (service == TimeService::First) return fmt::format(R"({{"unixtime":{}}})", utcSeconds);

    // London's summer time all year round, because the game always takes an hour off this answer.
    using namespace std::chrono;
    const sys_seconds now = sys_seconds(seconds(utcSeconds)) + hours(1);
    const sys_days today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    return fmt::format(
        R"({{"year":{},"month":{},"day":{},"hour":{},"minute":{},"seconds":{},"milliSeconds":0}})",
        int(date.year()), unsigned(date.month()), unsigned(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count());
}

}  // namespace device
