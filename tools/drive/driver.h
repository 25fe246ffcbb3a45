#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/io/folder_lock.h"
#include "framework/game.h"
#include "support/error_watch.h"
#include "support/temp_folder.h"

namespace device {
class Device;
}
namespace engine {
class Renderer;
}

namespace drive {

using namespace game;

// Something that a script asked for did not hold.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The real game with no window, on a clock that runs with its frames. Points are the engine's: screen pixels
// from the bottom left. Whatever runs frames throws a Failure once the game has logged an unexpected error.
class Driver {
public:
    // Without a folder, the data lives in a temporary one. The folder is made and locked as the game does it,
    // and played on when it cannot be made or opened yet; this throws a Failure, having written nothing, when
    // another copy of the game plays on it.
    explicit Driver(std::string dataFolder = {});
    ~Driver();

    // These four are for before `Start`.
    void SetSeed(uint64_t seed);
    void SetClock(int64_t utcSeconds, int zoneOffset = 0);
    void UseSave(const std::string& file);
    void SetPreference(const std::string& key, const std::string& value);

    void Start();
    bool IsStarted() const { return engine_ != nullptr; }
    // As a player would; `Start` then launches the game again on the same data.
    void Quit();

    void Frame();
    void Wait(float seconds);
    // False when the time ran out first.
    bool WaitUntil(float seconds, const std::function<bool()>& done);
    void Away(int64_t seconds);

    void Touch(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);

    // Made on first use: most runs never draw.
    Renderer& GetRenderer();
    device::Device& GetDevice() { return *device_; }
    const std::string& DataFolder() const { return dataFolder_; }
    uint64_t Seed() const { return seed_; }
    void CheckErrors() const;

    ErrorWatch errors;
    // Before each frame: where a player that plays by itself moves its finger.
    Callbacks<> beforeFrame;
    // Before any command touches the screen, so that such a player lets go.
    Callbacks<> beforeTouch;

private:
    void ExpectStarted(bool started) const;

    TempFolder temporary_;
    std::string dataFolder_;
    FolderLock lock_;
    uint64_t seed_ = 1;
    int64_t clockBase_ = 1700000000;
    int64_t framesOnClock_ = 0;
    int zoneOffset_ = 0;
    std::vector<std::pair<std::string, std::string>> preferences_;
    std::unique_ptr<device::Device> device_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace drive
