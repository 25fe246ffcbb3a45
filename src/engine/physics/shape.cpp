/*
 * Tests whether two circles or turned boxes come within a gap, two boxes by looking for a
 * separating axis, a circle by the distance of its centre.
 */
#include "engine/physics/shape.h"

namespace engine {
namespace {

Vec2 Across(Vec2 axis) {
    return {-axis.y, axis.x};
}

// How far a box extends from its centre in a direction.
float Reach(const Shape& box, Vec2 direction) {
    return box.half.x * std::abs(Dot(box.axis, direction)) +
           box.half.y * std::abs(Dot(Across(box.axis), direction));
}

}  // namespace

bool Shape::Touches(const Shape& other, float gap) const {
    // The swap leaves two circles as the one case below where this is no box.
    if (!isBox && other.isBox) return other.Touches(*this, gap);

    Vec2 apart = other.center - center;
    if (other.isBox) {
        for (const Vec2& side : {axis, Across(axis), other.axis, Across(other.axis)}) {
            if (std::abs(Dot(apart, side)) >= Reach(*this, side) + Reach(other, side) + gap) return false;
        }
        return true;
    }

    float reach = other.half.x + gap;
    if (isBox) {
        // What sticks out beyond the box, along its own axes: half.x 3 and a centre 5 along leave
        // 2.
        apart = {std::max(std::abs(Dot(apart, axis)) - half.x, 0.f),
                 std::max(std::abs(Dot(apart, Across(axis))) - half.y, 0.f)};
    } else {
        reach += half.x;
    }
    return Dot(apart, apart) <= reach * reach;
}

}  // namespace engine
