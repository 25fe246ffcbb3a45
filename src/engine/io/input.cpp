/*
 * Turns touches, wheel turns and keys that the host feeds in at any moment into a state that holds
 * still for a frame. The feeding functions only fill queues; `ReadInput` moves these into the
 * current state, which is all that the queries look at. Wheel and keys last until the next read,
 * while position and `held` carry over.
 */
#include "engine/io/input.h"

#include <deque>
#include <utility>

#include "engine/core/list.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"

namespace engine {
namespace {

struct Touch {
    enum class Kind { Press, Move, Release };
    Kind kind;
    Vec2 position;
};

struct InputState {
    std::deque<Touch> queuedTouches;
    List<std::string> queuedKeys;
    float queuedWheel = 0;

    Vec2 position{0, 0};
    bool held = false;
    bool changed = false;
    float wheel = 0;
    List<std::string> keys;
};

InputState& State() {
    return Service<InputState>();
}

}  // namespace

// With a press, a move and a release queued together, the first call takes the press alone, and
// the second takes the move and the release. A quick tap thus shows as pressed, then as released.
void frame::ReadInput() {
    InputState& state = State();
    state.wheel = std::exchange(state.queuedWheel, 0);
    state.keys = std::exchange(state.queuedKeys, {});
    state.changed = false;
    // What follows a press or a release waits for the next frame, so that each is seen where it happened.
    while (!state.queuedTouches.empty() && !state.changed) {
        const Touch touch = state.queuedTouches.front();
        state.queuedTouches.pop_front();
        state.position = touch.position;
        // Moves do not end the loop, so a run of them collapses into the last position.
        if (touch.kind == Touch::Kind::Move) continue;
        const bool down = touch.kind == Touch::Kind::Press;
        // A second press while held changes nothing, and reading goes on.
        state.changed = std::exchange(state.held, down) != down;
    }
}

namespace Input {

bool Pressed() {
    return State().changed && State().held;
}

bool Released() {
    return State().changed && !State().held;
}

bool Held() {
    return State().held;
}

Vec2 Position() {
    return State().position;
}

float Wheel() {
    return State().wheel;
}

bool DebugKeyDown(std::string_view name) {
    return Engine::GetHost().debugKeys && State().keys.Contains(name);
}

void FeedPress(Vec2 position) {
    State().queuedTouches.push_back({Touch::Kind::Press, position});
}

void FeedMove(Vec2 position) {
    State().queuedTouches.push_back({Touch::Kind::Move, position});
}

void FeedRelease(Vec2 position) {
    State().queuedTouches.push_back({Touch::Kind::Release, position});
}

void FeedWheel(float notches) {
    // Turns between two reads add up: 1 and -0.5 give 0.5.
    State().queuedWheel += notches;
}

void FeedKey(std::string name) {
    State().queuedKeys.push_back(std::move(name));
}

}  // namespace Input
}  // namespace engine
