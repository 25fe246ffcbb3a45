#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Visits scattered objects in the order of the list. Some items ahead it asks the memory for the object, then
// for what `parts` names in it, and just before the visit for what `further` finds through those parts, so
// that the misses overlap instead of waiting one after another. The two may only read what the stage before
// fetched.
template <class T, class Parts, class Further, class Visit>
void WalkAhead(const std::vector<T*>& items, Parts parts, Further further, Visit visit) {
    constexpr size_t kObjectDistance = 8;
    constexpr size_t kPartDistance = 4;
    constexpr size_t kFurtherDistance = 2;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + kObjectDistance < items.size()) __builtin_prefetch(items[i + kObjectDistance]);
        if (i + kPartDistance < items.size()) parts(*items[i + kPartDistance]);
        if (i + kFurtherDistance < items.size()) further(*items[i + kFurtherDistance]);
        visit(*items[i]);
    }
}

template <class T, class Parts, class Visit>
void WalkAhead(const std::vector<T*>& items, Parts parts, Visit visit) {
    WalkAhead(
        items, parts, [](const T&) {}, visit);
}

}  // namespace engine
