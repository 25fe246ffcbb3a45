#pragma once

#include "engine/core/list.h"

namespace engine {

// A smooth line through keys that never overshoots them and holds its end values. Without keys it is 0.
struct Curve {
    struct Key {
        float time;
        float value;
    };
    List<Key> keys;

    float Evaluate(float time) const;
};

}  // namespace engine
