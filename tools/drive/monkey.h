#pragma once

#include "drive/driver.h"

namespace drive {

// Seeded random taps and drags, mostly on reachable buttons. Fails when nothing can be tapped for a minute.
void RunMonkey(Driver& driver, float seconds);

}  // namespace drive
