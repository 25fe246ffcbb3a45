/*
 * Routes each dispatched value to the listeners of its key. Every call works on the channels of
 * one `Registry`, obtained through `Service`. `Add` and `Remove` keep a channel's callbacks and
 * its registrations in step, while `Dispatch` only reads them.
 */
#include "framework/core/events.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(EventDispatcher);

struct EventDispatcher::Registry {
    struct Registration {
        Identity identity;
        Token token;
    };
    // Callables cannot be compared, so the registrations remember which token belongs to which
    // owner and method.
    struct Channel {
        Callbacks<const std::any&> listeners;
        List<Registration> registrations;
    };

    std::map<decltype(Key::id), Channel> channels;

    Channel* Find(const Key& key) {
        const auto found = channels.find(key.id);
        return found == channels.end() ? nullptr : &found->second;
    }
};

void EventDispatcher::Dispatch(const Key& key, const std::any& value, bool showDebugLog) {
    // A channel outlives its last single removal, so the log below appears only for a key without
    // any channel.
    if (const auto* channel = Service<Registry>().Find(key)) {
        channel->listeners(value);
    } else if (showDebugLog) {
        const auto log = [&](const auto& id) {
            Log::Debug("[EventDispatcher] No dispatch to send: (key:{}, action:{})", id,
                       TypeName(value.type()));
        };
        std::visit(log, key.id);
    }
}

void EventDispatcher::Add(const Key& key, const Identity& identity,
                          std::function<void(const std::any&)> listener) {
    // Adding the same method of the same object again replaces the first registration instead of
    // calling it twice.
    Remove(key, identity);
    auto& channel = Service<Registry>().channels[key.id];
    const Token token = channel.listeners.Add(identity.owner.Get(), std::move(listener));
    channel.registrations.push_back({identity, token});
}

void EventDispatcher::Remove(const Key& key, const Identity& identity) {
    auto* channel = Service<Registry>().Find(key);
    if (!channel) return;
    for (const auto& registration : channel->registrations) {
        if (registration.identity == identity) channel->listeners.Remove(registration.token);
    }
    // Also prunes entries whose token the callbacks dropped for another reason.
    channel->registrations.RemoveIf(
        [&](const auto& registration) { return !channel->listeners.Contains(registration.token); });
}

void EventDispatcher::RemoveListener(const Key& key) {
    Service<Registry>().channels.erase(key.id);
}

}  // namespace game
