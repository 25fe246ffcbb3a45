#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/list.h"

// Text helpers. None depends on the locale.
namespace engine {

// Keeps empty fields.
List<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const List<std::string>& parts, std::string_view separator);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

// The whole text, blanks aside, must be one number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The shortest form of at most 7 digits: 62.5, 3, 0.1.
std::string ToText(float value);

}  // namespace engine
