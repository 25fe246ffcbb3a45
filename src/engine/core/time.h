#pragma once

#include <cstdint>

namespace engine::Time {

// Seconds of one frame and of one physics step.
inline constexpr float kStep = 1.f / 60;

// This frame's seconds on the game clock, which follows the time scale.
float Delta();
float Scale();
void SetScale(float scale);
int64_t Frame();

// The device's clock: seconds since 1970 in universal time, and what its time zone adds to them.
int64_t UtcSeconds();
int ZoneOffset();

}  // namespace engine::Time
