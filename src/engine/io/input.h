#pragma once

#include <string>

#include "engine/core/math.h"

// The one finger, whatever the UI does with it, in screen pixels from the bottom left; and the debug keys.
namespace engine::Input {

// Went down, or up, in this frame; never both.
bool Pressed();
bool Released();
bool Held();
Vec2 Position();
// Notches of the mouse wheel in this frame; up is positive.
float Wheel();
// "Space", "M". Always false unless the host allows debug keys.
bool DebugKeyDown(std::string_view name);

// For the host: these queue up and take effect at the beginning of a frame.
void FeedPress(Vec2 position);
void FeedMove(Vec2 position);
void FeedRelease(Vec2 position);
void FeedWheel(float notches);
void FeedKey(std::string name);

}  // namespace engine::Input
