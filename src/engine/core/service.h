#pragma once

#include <functional>

namespace engine {

// Runs `action` when the engine shuts down, after the scene is gone; the last one added runs first.
void AtShutdown(std::function<void()> action);

// The running engine's one `T`, made on first use and destroyed with the engine. State that would otherwise
// be a static variable lives here, so that one process can start the game twice.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
