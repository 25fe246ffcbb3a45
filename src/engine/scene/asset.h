#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

// The two kinds of template field that are neither plain values nor references.
namespace engine {

// A shared, read-only record from content/. Using an unset one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::shared_ptr<const T> record) : record_(std::move(record)) {}

    explicit operator bool() const { return record_ != nullptr; }
    const T& operator*() const {
        if (!record_) ThrowUnsetHandle(typeid(T*));
        return *record_;
    }
    const T* operator->() const { return &**this; }

private:
    std::shared_ptr<const T> record_;
};

// An event that a template binds to handlers by name: `click: OnYes`, `click: [OnPick(2), OnClose]`.
struct Handler {
    struct Call {
        Ref<Component> target;
        std::string name;
        int argument = 0;
    };
    std::vector<Call> calls;

    // The nearest component, on `from` or above it, that has this handler.
    static Ref<Component> FindTarget(const Node& from, std::string_view name);

    explicit operator bool() const { return !calls.empty(); }
    void operator()() const;
};

}  // namespace engine
