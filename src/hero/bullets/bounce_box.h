#pragma once

#include "framework/game.h"

// Where the hero's balls and the enemies' bouncing shots may fly.
namespace game {

// The part of the map, and of the boss arena while one stands, that the camera shows.
Rect BounceBox();

// Moves `ball` for one frame, at `speed` units a second, and keeps it in the box. At an edge it mirrors
// `direct`, shows a blast and answers true; a corner is one bounce.
bool FlyInBounceBox(Node& ball, Vec2& direct, float speed);
// The same within `box`.
bool FlyInBox(Node& ball, Vec2& direct, float speed, const Rect& box);

}  // namespace game
