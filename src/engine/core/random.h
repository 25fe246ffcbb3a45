#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"

// The game's one seeded sequence. Draw in separate statements: the order of arguments is not defined.
namespace engine::Random {

void Seed(uint64_t seed);
// In [low, high); an empty range gives `low`.
int Int(int low, int high);
// Between both bounds, in either order.
float Float(float a, float b);
// In [0, 1].
float Value();
Vec2 InsideUnitCircle();

template <class T>
const T& Pick(const List<T>& from) {
    return from[Int(0, from.Count())];
}

// An enumerator from `first` to `last`, both included.
template <class E>
E Between(E first, E last) {
    static_assert(std::is_enum_v<E>);
    return static_cast<E>(Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

}  // namespace engine::Random
