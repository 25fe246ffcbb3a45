/*
 * Splits, joins, trims and parses text. Replacing is splitting and joining again, and the number
 * parsers share one template that trims first and then demands that the number use up what is
 * left.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so `+5` loses it here; `+-5` keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> parts;
    // An empty separator would match forever, so it leaves the text whole.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // Runs even for empty text, so there is at least one part to read.
    parts.emplace_back(text);
    return parts;
}

std::string Join(const List<std::string>& parts, std::string_view separator) {
    std::string text;
    for (int i = 0; i < parts.Count(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text the search gives `npos`, capped here at the size; below, `npos + 1` wraps to
    // 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // `from_chars` also reads `inf` and `nan`, which are turned down here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToText(float value) {
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

}  // namespace engine
