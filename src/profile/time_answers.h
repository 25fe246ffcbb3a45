#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The answers of the two time services, as seconds since 1970 in universal time. An answer without usable
// fields gives nothing.
namespace game {

// The first service states those seconds.
std::optional<int64_t> ParseTime(std::string_view answer);
// The second gives the date and time of day in London.
std::optional<int64_t> ParseTime1(std::string_view answer);

}  // namespace game
