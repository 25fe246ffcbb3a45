#pragma once

#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// The screen is always this many pixels, whatever the window.
inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;
// Pixels of a picture to one unit of the battlefield.
inline constexpr float kPixelsPerUnit = 160;

// Defined for low above high too: a value below `low` gives `low`, any other above `high` gives `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
// `t` is held to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
int SaturatingAdd(int value, int64_t amount);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
// A zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}
// Degrees anticlockwise from +x.
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}
Vec2 Rotated(Vec2 v, float degrees);
// These never overshoot the target.
float MoveTowards(float from, float target, float step);
Vec2 MoveTowards(Vec2 from, Vec2 target, float step);

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// A 2D affine map, as the images of the two axes and of the origin.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Transform operator*(const Transform& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A map that is scaled to nothing takes every point back to zero.
    Vec2 Inverse(Vec2 p) const;
    Rect Bounds(const Rect& local) const;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Softer than the pure primaries, so that tinted art and text stay readable.
namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed = Color::Hex(0xff4d4d);
inline constexpr Color kGreen = Color::Hex(0x7cf05a);
inline constexpr Color kBlue = Color::Hex(0x6f9bff);
inline constexpr Color kYellow = Color::Hex(0xffe14a);
inline constexpr Color kCyan = Color::Hex(0x5ff0ff);
inline constexpr Color kMagenta = Color::Hex(0xff5ce1);
inline constexpr Color kOrange = Color::Hex(0xffa133);
inline constexpr Color kPurple = Color::Hex(0xc77dff);
}  // namespace colors

}  // namespace engine
