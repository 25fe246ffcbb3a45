#pragma once

#include "framework/game.h"

namespace game {

// How far from its stick's centre a knob stands, in pixels, while a finger drags it. It peeps out from under
// the finger, and stops at the rim.
inline Vec2 KnobOffset(Vec2 center, Vec2 finger) {
    constexpr float kShift = 20;
    // 90 on a screen that is 960 wide.
    constexpr float kRadius = 90 * kScreenWidth / 960;
    return MoveTowards(Vec2{0, 0}, finger - kShift - center, kRadius);
}

}  // namespace game
