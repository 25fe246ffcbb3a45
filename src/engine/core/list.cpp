/*
 * Throws for a bad list index, with the index and count in the text.
 */
#include "engine/core/list.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void ThrowOutOfRange(long index, long count) {
    throw std::out_of_range(fmt::format("Index {} is out of range in a list of {}", index, count));
}

}  // namespace engine
