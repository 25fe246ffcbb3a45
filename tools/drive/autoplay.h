#pragma once

#include "drive/driver.h"

namespace drive {

// `Standing` does everything but walk.
enum class Autoplay { Off, On, Standing };

// A fair player, through touch input only: it dodges, collects, uses the ultimate, takes cards, closes the
// spin, the boxes and the tutorial's prompts, and declines the revive. It leaves the pause and the result
// alone.
void SetAutoplay(Driver& driver, Autoplay manner);

}  // namespace drive
