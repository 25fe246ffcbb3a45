#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class AudioOutput;
class NativeSide;
class Network;

// Everything the game gets from outside. What is left null is absent: no network, no phone, no sound.
struct Host {
    // The save file and the preferences live here.
    std::string dataFolder;
    uint64_t seed = 1;
    // Seconds since 1970 in universal time, and what the time zone adds to them.
    std::function<int64_t()> utcSeconds = [] { return int64_t{0}; };
    std::function<int()> zoneOffset = [] { return 0; };
    Network* network = nullptr;
    NativeSide* native = nullptr;
    AudioOutput* audio = nullptr;
    std::function<void(const std::string& url)> openUrl;
    std::function<void(int width, int height)> resizeWindow;
    std::function<void(bool awake)> keepAwake;
    // The part of the screen that no notch or system bar covers.
    Rect safeArea{{0, 0}, {kScreenWidth, kScreenHeight}};
    // The system's, as two letters.
    std::string language = "en";
    bool debugKeys = false;
};

// The running game: one at a time. It never draws; see `Renderer`.
class Engine {
public:
    explicit Engine(Host host);
    // Destroys the scene, then every `Service`.
    ~Engine();
    Engine(const Engine&) = delete;

    static const Host& GetHost();

    // Replaces the scene at once.
    void OpenScene(const std::string& name);
    // One sixtieth of a second; nothing while the app is in the background.
    void RunFrame();
    // Going there reports the focus loss and then the pause; coming back undoes them in reverse.
    void SetBackground(bool background);
    bool IsInBackground() const { return background_; }
    // Tells the game that it is about to end, and saves the preferences.
    void Quit();

private:
    Host host_;
    bool background_ = false;
    float physicsDebt_ = 0;
};

}  // namespace engine
