#pragma once

#include "framework/core/singleton.h"
#include "framework/game.h"

namespace game {

namespace SceneDefined {
namespace Name {
inline constexpr std::string_view ScenePath = "Games/Scenes/";
inline constexpr std::string_view Logo = "Games/Scenes/Logo";
inline constexpr std::string_view Home = "Games/Scenes/Home";
inline constexpr std::string_view Game = "Games/Scenes/GamePlay";
}  // namespace Name
NAMED_ENUM(Index, Logo, Home, GamePlay);
}  // namespace SceneDefined

// Changes the scene without the loading screen. A scene is named by its file, by a `SceneDefined::Name` or
// by its index; it takes over at the beginning of a frame.
class Scenes : public SingletonFreeAlive<Scenes> {
public:
    struct Options {
        // Each frame of the delay, with the share that is loaded.
        std::function<void(float)> onProgress;
        Action onLoaded;
        // Seconds to hold the new scene back.
        float delayTime = 0;
    };

    std::string currentSceneName = "Logo";

    void Load(std::string_view sceneName) { LoadAsync(sceneName, {}); }
    void Load(SceneDefined::Index index) { LoadAsync(index, {}); }
    void Load(int index) { LoadAsync(index, {}); }
    void Reload();

    std::shared_ptr<SceneLoad> LoadAsync(std::string_view sceneName, Options options);
    std::shared_ptr<SceneLoad> LoadAsync(SceneDefined::Index index, Options options);
    std::shared_ptr<SceneLoad> LoadAsync(int index, Options options);
    // These only start the load, and record no name.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view sceneName);
    static std::shared_ptr<SceneLoad> LoadAsync(SceneDefined::Index index) { return LoadAsync(ToInt(index)); }
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    // Scenes are small enough to be ready at once.
    float PercentLoaded() const { return 1; }

private:
    std::shared_ptr<SceneLoad> Follow(std::shared_ptr<SceneLoad> load, Options options);
    Routine Await(std::shared_ptr<SceneLoad> load, Options options);
};

}  // namespace game
