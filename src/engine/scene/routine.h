#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// What a routine can `co_await`, beside another routine. Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0;
    bool unscaled = false;
    std::function<bool()> condition;
};
inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true};
}
inline Wait Until(std::function<bool()> condition) {
    return {0, false, std::move(condition)};
}

struct RoutineRun;

// A sequence with waits in it, run by `Component::StartRoutine`. Write it as a member function that takes its
// arguments by value; a lambda's captures would die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr error;

        struct Nested {
            std::coroutine_handle<promise_type> inner;
            bool await_ready() const { return false; }
            void await_suspend(std::coroutine_handle<promise_type> outer) const;
            void await_resume() const {
                if (inner.promise().error) std::rethrow_exception(inner.promise().error);
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(const Wait& wait);
        Nested await_transform(const Routine& inner) { return {inner.frame_}; }
    };

    Routine(Routine&& other) noexcept;
    ~Routine();

private:
    friend struct RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> frame_;
};

// Names a started routine; harmless when that has ended or there never was one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
