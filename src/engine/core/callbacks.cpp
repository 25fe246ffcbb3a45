/*
 * Draws tokens from one program-wide counter that starts at 1, so 0 stays the empty token.
 */
#include "engine/core/callbacks.h"

namespace engine {

template class Callbacks<>;

Token Token::Next() {
    static uint64_t last = 0;
    return {++last};
}

}  // namespace engine
