#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace device {

// The game asks the second when the first fails; each has its own format.
enum class TimeService { First, Second };

// The service that the game means by this address, if any.
std::optional<TimeService> TimeServiceAt(std::string_view url);
// The JSON that the service would answer at that moment.
std::string TimeReply(TimeService service, int64_t utcSeconds);

}  // namespace device
