#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

using Action = std::function<void()>;

// Names one handler of a callback list. The default names none.
struct Token {
    uint64_t id = 0;

    static Token Next();
    explicit operator bool() const { return id != 0; }
    bool operator==(const Token&) const = default;
};

// An ordered list of handlers that fires over a snapshot: a handler may change or even destroy the list while
// it runs. A handler added with an owner dies with it; one that captures `this` needs one, unless the list is
// a member of that same object.
template <class... Args>
class Callbacks {
public:
    using Function = std::function<void(Args...)>;
    // Answers true when it has finished.
    using Step = std::function<bool(Args...)>;

    Token Add(Function handler) { return Add(nullptr, std::move(handler)); }
    Token Add(const Object* owner, Function handler) { return Insert(owner, std::move(handler), nullptr); }

    // Runs on every firing until it answers true.
    Token AddUntil(Step step) { return AddUntil(nullptr, std::move(step)); }
    Token AddUntil(const Object* owner, Step step) { return Insert(owner, nullptr, std::move(step)); }

    // For lists that fire each frame: counts `seconds` of frame time down, runs `action` once and leaves.
    Token AddAfter(float seconds, Action action) { return AddAfter(nullptr, seconds, std::move(action)); }
    Token AddAfter(const Object* owner, float seconds, Action action) {
        return AddUntil(owner, [seconds, action = std::move(action), ran = false](Args...) mutable {
            seconds -= Time::Delta();
            if (seconds > 0) return false;
            if (!std::exchange(ran, true)) action();
            return true;
        });
    }

    // Replaces everything in the list.
    Token Set(Function handler) { return Set(nullptr, std::move(handler)); }
    Token Set(const Object* owner, Function handler) {
        Clear();
        return Add(owner, std::move(handler));
    }

    void Remove(Token token) {
        Rebuild([token](const Entry& entry) { return entry.token != token; });
    }
    void RemoveOwner(const Object* owner) {
        Rebuild([owner](const Entry& entry) { return !entry.owned || entry.owner != owner; });
    }
    void Clear() { entries_.reset(); }

    bool Contains(Token token) const {
        return Any([token](const Entry& entry) { return entry.token == token; });
    }
    explicit operator bool() const {
        return Any([](const Entry&) { return true; });
    }

    void operator()(Args... args) const {
        if (!entries_) return;
        const auto snapshot = entries_;
        for (const auto& entry : *snapshot) {
            if (!entry->IsLive()) continue;
            if (entry->handler) {
                entry->handler(args...);
            } else if (entry->step(args...)) {
                entry->finished = true;
            }
        }
    }

private:
    struct Entry {
        Token token;
        Function handler;
        Step step;
        Ref<const Object> owner;
        bool owned = false;
        bool finished = false;

        bool IsLive() const { return !finished && (!owned || owner); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Token Insert(const Object* owner, Function handler, Step step) {
        if (!handler && !step) return {};
        const Token token = Token::Next();
        Rebuild([](const Entry&) { return true; });
        if (!entries_) entries_ = std::make_shared<Entries>();
        entries_->push_back(std::make_shared<Entry>(
            Entry{token, std::move(handler), std::move(step), owner, owner != nullptr}));
        return token;
    }

    // Leaves a list that no snapshot shares, holding the live entries that pass.
    template <class Keep>
    void Rebuild(Keep keep) {
        if (!entries_) return;
        if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
        std::erase_if(*entries_, [&](const auto& entry) { return !entry->IsLive() || !keep(*entry); });
    }

    template <class Test>
    bool Any(Test test) const {
        if (!entries_) return false;
        for (const auto& entry : *entries_) {
            if (entry->IsLive() && test(*entry)) return true;
        }
        return false;
    }

    std::shared_ptr<Entries> entries_;
};

extern template class Callbacks<>;

}  // namespace engine
