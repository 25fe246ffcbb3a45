#pragma once

#include "engine/core/math.h"

namespace engine {

// A circle or a turned box on the battlefield.
struct Shape {
    Vec2 center{0, 0};
    // Half the width and height; a circle's radius is in both.
    Vec2 half{0, 0};
    // The direction of a box's width, of length 1.
    Vec2 axis{1, 0};
    bool isBox = false;

    static Shape Circle(Vec2 center, float radius) { return {center, {radius, radius}}; }

    // Scaled to nothing, or at no real place.
    bool IsVoid() const {
        return !(half.x > 1e-5f && half.y > 1e-5f && std::isfinite(center.x + center.y + half.x + half.y));
    }
    Rect Bounds() const {
        const float x = std::abs(axis.x);
        const float y = std::abs(axis.y);
        const Vec2 reach{half.x * x + half.y * y, half.x * y + half.y * x};
        return {center - reach, center + reach};
    }
    // Whether less than `gap` lies between the two.
    bool Touches(const Shape& other, float gap = 0) const;
};

}  // namespace engine
