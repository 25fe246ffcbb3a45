/*
 * Connects the game with the phone's side and with work queued for the game thread. Calls outwards
 * go straight to the host's native side, while messages and actions coming in wait in two queues.
 * `PollOutside` polls the network and the native side before it empties the message queue, so a
 * message sent during those polls is delivered in the same pass. Actions run in a step of their
 * own.
 */
#include "engine/io/native.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

// What is added while a queue runs waits for the next frame.
struct Queues {
    std::vector<Message> messages;
    std::vector<Action> actions;
};

// Every listener on a node of that name gets the message. They are gathered before the first is
// called, so that `OnMessage` cannot disturb the search; a reference that yields null fails the
// cast and is skipped.
void Deliver(const Message& message) {
    List<Ref<Component>> listeners;
    for (Component* component : TypeQuery::For<MessageListener>().All()) {
        if (component->node->name == message.object) listeners.push_back(component);
    }
    if (listeners.empty()) Log::Warning("Nobody listens to {}.{}", message.object, message.method);
    for (const auto& component : listeners) {
        if (auto* listener = dynamic_cast<MessageListener*>(component.Get())) {
            Log::Guarded([&] { listener->OnMessage(message.method, message.text); });
        }
    }
}

}  // namespace

NativeValue Native::Call(std::string_view className, std::string_view method,
                         const std::vector<NativeValue>& arguments) {
    NativeSide* side = Engine::GetHost().native;
    return side ? side->Call(className, method, arguments) : NativeValue{};
}

void Native::SendMessage(std::string object, std::string method, std::string text) {
    Service<Queues>().messages.push_back({std::move(object), std::move(method), std::move(text)});
}

void Dispatch(Action action) {
    // Empty actions stop here, so the queue holds only callable ones.
    if (action) Service<Queues>().actions.push_back(std::move(action));
}

void frame::PollOutside() {
    const Host& host = Engine::GetHost();
    if (host.network) host.network->Poll();
    if (host.native) host.native->Poll();
    // The loop walks a list of its own: a listener that sends a message cannot reallocate it.
    for (const Message& message : std::exchange(Service<Queues>().messages, {})) {
        Deliver(message);
    }
}

void frame::RunDispatchQueue() {
    for (const Action& action : std::exchange(Service<Queues>().actions, {})) {
        Log::Guarded(action);
    }
}

}  // namespace engine
