/*
 * Does number, vector, affine map, colour and curve work that shares no changing state. A curve is
 * read by finding the two keys around a time and blending between them, with a tangent taken at
 * each from the neighbouring slopes.
 */
#include "engine/core/math.h"

#include <charconv>
#include <limits>

#include "engine/core/curve.h"
#include "engine/core/text.h"

namespace engine {

// The amount is cut first so that the 64-bit sum cannot overflow, then the sum is cut to the range
// of int: 2147483000 + 1000 gives 2147483647.
int SaturatingAdd(int value, int64_t amount) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    return static_cast<int>(Clamp(value + Clamp(amount, -2 * kMost, 2 * kMost), -kMost - 1, kMost));
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float MoveTowards(float from, float target, float step) {
    if (std::abs(target - from) <= step) return target;
    return from + (target > from ? step : -step);
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
    const float distance = Distance(from, target);
    // The test for 0 matters when `step` is negative: it keeps the division below from dividing by
    // zero.
    if (distance <= step || distance == 0) return target;
    return from + (target - from) / distance * step;
}

// Solves p = origin + x * a + y * b for (a, b) by Cramer's rule. With x (2, 0), y (0, 4) and
// origin (1, 1), the point (5, 9) comes back as (2, 2).
Vec2 Transform::Inverse(Vec2 p) const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {0, 0};
    const Vec2 d = p - origin;
    return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / determinant;
}

Rect Transform::Bounds(const Rect& local) const {
    const Vec2 center = (*this)(local.Center());
    const Vec2 half = local.Size() * 0.5f;
    // Absolute values keep min below max under turns and mirrorings. A unit square turned 45
    // degrees gets a box about 1.41 wide.
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y),
                     std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {center - reach, center + reach};
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", colors::kWhite},   {"black", colors::kBlack},     {"clear", colors::kClear},
        {"grey", colors::kGrey},     {"gray", colors::kGrey},       {"red", colors::kRed},
        {"green", colors::kGreen},   {"blue", colors::kBlue},       {"yellow", colors::kYellow},
        {"cyan", colors::kCyan},     {"magenta", colors::kMagenta}, {"orange", colors::kOrange},
        {"purple", colors::kPurple},
    };
    if (!text.starts_with('#')) {
        const std::string lower = ToLower(text);
        for (const auto& [name, color] : kNames) {
            if (name == lower) return color;
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // The digits must reach the end of the text, so "#12g" is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // A digit over 15 equals the doubled digit over 255: 8 / 15 is 0x88 / 255.
        case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f, 1};
        case 6: return Hex(bits);
        // Alpha is the lowest byte: "#ff000080" is full red at 128 / 255.
        case 8: return Hex(bits >> 8, (bits & 255) / 255.f);
        default: return std::nullopt;
    }
}

namespace {

// Keys at the same time count as flat, which avoids a division by zero.
float Slope(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// The harmonic mean of the slopes on both sides, and flat at a peak: that is what keeps it from overshooting.
float Tangent(const List<Curve::Key>& keys, int index) {
    // Needs two keys or more; Evaluate has already answered for a shorter list.
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index == keys.Count() - 1) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also gives the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    int next = 1;
    // Stops at the last key at the latest, since `time` is before it. Keys must be in order of
    // time; passing equal times leaves `span` above zero.
    while (keys[next].time <= time) {
        ++next;
    }
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
    // A cubic Hermite blend: an S-curve between the values plus a bend from the tangents. Keys (0,
    // 0) and (1, 10) at 0.25 give 1.5625 + 0.9375 = 2.5, on the straight line.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

}  // namespace engine
