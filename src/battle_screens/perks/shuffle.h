#pragma once

#include "framework/game.h"

namespace game::ExLuck {

// Every order is as likely as any other.
template <class T>
void Shuffle(List<T>& list) {
    for (int count = list.Count(); count > 1; --count) {
        std::swap(list[Random::Int(0, count)], list[count - 1]);
    }
}

}  // namespace game::ExLuck
