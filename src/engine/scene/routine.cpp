/*
 * Runs coroutines that can wait and await each other. A `RoutineRun` keeps the awaited frames on a
 * stack, innermost last; awaiting a `Wait` stores it in the run, which ends the loop in `Resume`
 * until `Advance` has counted it down.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    run->wait = wait;
    run->waitingSince = Time::Frame();
    return {};
}

void Routine::promise_type::Nested::await_suspend(std::coroutine_handle<promise_type> outer) const {
    inner.promise().run = outer.promise().run;
    outer.promise().run->stack.push_back(inner);
}

RoutineRun::RoutineRun(Routine routine) : root(std::move(routine)), stack{root.frame_} {
    // The promise keeps this address, so the run must not move afterwards.
    root.frame_.promise().run = this;
}

void RoutineRun::Resume() {
    wait.reset();
    while (!wait && !stack.empty()) {
        // Copied, because resuming may push a nested routine and reallocate the stack.
        const auto innermost = stack.back();
        innermost.resume();
        if (innermost.done()) stack.pop_back();
    }
    if (!stack.empty()) return;
    ended = true;
    // An inner routine's error is rethrown in the one awaiting it, so only what nobody caught
    // arrives here.
    if (const auto& error = root.frame_.promise().error) Log::Guarded([&] { std::rethrow_exception(error); });
}

void RoutineRun::Advance() {
    // Keeps the rounding of many small steps from costing a frame.
    constexpr float kSlack = 1e-4f;
    // The frame in which a wait began does not count towards it.
    if (ended || waitingSince == Time::Frame()) return;
    wait->seconds -= wait->unscaled ? Time::kStep : Time::Delta();
    if (wait->seconds > kSlack) return;
    try {
        if (wait->condition && !wait->condition()) return;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        ended = true;
    }
    if (!ended) Resume();
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->ended = true;
}

}  // namespace engine
