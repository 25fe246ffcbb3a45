#pragma once

#include "engine/core/data.h"

namespace engine {

// The template at this path with every `base`, `in` and `repeat` worked out: a plain tree of nodes.
const Data& ExpandedTemplate(const std::string& path);

inline bool IsComponentKey(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace engine
