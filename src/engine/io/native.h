#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/callbacks.h"

namespace engine {

using NativeValue = std::variant<std::monostate, bool, int, std::string>;

// The phone's side of the bridge; the host supplies it.
class NativeSide {
public:
    virtual ~NativeSide() = default;
    virtual NativeValue Call(std::string_view className, std::string_view method,
                             const std::vector<NativeValue>& arguments) = 0;
    // Each frame, before the messages are delivered.
    virtual void Poll() = 0;
};

// A component that also derives from this gets the messages addressed to its node's name.
class MessageListener {
public:
    virtual void OnMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~MessageListener() = default;
};

namespace Native {
// Answers nothing when there is no phone.
NativeValue Call(std::string_view className, std::string_view method,
                 const std::vector<NativeValue>& arguments = {});
// For the phone's side: delivered at the beginning of a frame; dropped, with a warning, when nobody listens.
void SendMessage(std::string object, std::string method, std::string text);
}  // namespace Native

// Queues `action` for the game thread: the queue runs in order, once a frame, and outlives scenes.
void Dispatch(Action action);

}  // namespace engine
