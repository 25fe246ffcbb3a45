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

}  // namespace engine::Random
