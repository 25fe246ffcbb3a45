#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

// A started routine with those that it awaits. The scene advances the components' once a frame; an owner
// whose routine must keep another clock holds one itself. `Resume` runs it to its first wait.
struct RoutineRun {
    explicit RoutineRun(Routine routine);

    void Resume();
    // Counts the wait down, and resumes when it is over.
    void Advance();

    Routine root;
    std::vector<std::coroutine_handle<Routine::promise_type>> stack;
    std::optional<Wait> wait;
    int64_t waitingSince = 0;
    bool ended = false;
};

}  // namespace engine
