/*
 * Starts scene loads and, for the overloads with options, follows them to their end. Names and
 * indices are resolved through kScenes to the file that SceneManager loads. Follow then runs Await
 * beside the caller, which holds the scene back for the delay, lets it in and reports once it is
 * done.
 */
#include "framework/ui/scenes.h"

#include "engine/scene/fields.h"

namespace game {

namespace {

struct KnownScene {
    std::string_view name;
    std::string_view file;
};

// By `SceneDefined::Index`.
constexpr std::array<KnownScene, 3> kScenes{{
    {SceneDefined::Name::Logo, "Start"},
    {SceneDefined::Name::Home, "MainScene"},
    {SceneDefined::Name::Game, "GamePlay"},
}};

}  // namespace

REGISTER_COMPONENT(Scenes);

void Scenes::Reload() {
    SceneManager::LoadAsync(SceneManager::ActiveScene());
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view sceneName, Options options) {
    currentSceneName = sceneName;
    return Follow(LoadAsync(sceneName), std::move(options));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(SceneDefined::Index index, Options options) {
    // Records the enumerator's name, not the path; the int overload called next leaves
    // currentSceneName alone.
    currentSceneName = EnumName(index);
    return LoadAsync(ToInt(index), std::move(options));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index, Options options) {
    return Follow(LoadAsync(index), std::move(options));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view sceneName) {
    // "Games/Scenes/Home" becomes "MainScene", while a name that is not in the table is taken as
    // the file itself.
    const auto known = std::ranges::find(kScenes, sceneName, &KnownScene::name);
    return SceneManager::LoadAsync(std::string(known == kScenes.end() ? sceneName : known->file));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
    // An index outside 0..2 throws std::out_of_range.
    return LoadAsync(kScenes.at(index).name);
}

std::shared_ptr<SceneLoad> Scenes::Follow(std::shared_ptr<SceneLoad> load, Options options) {
    StartRoutine(Await(load, std::move(options)));
    return load;
}

Routine Scenes::Await(std::shared_ptr<SceneLoad> load, Options options) {
    load->allowActivation = false;
    // With a delay of 0.05 and frames of 0.02 seconds, the rest goes 0.03, 0.01, -0.01: three
    // progress calls, then the scene is let in.
    while (options.delayTime > 0) {
        options.delayTime -= Time::Delta();
        if (options.onProgress) options.onProgress(PercentLoaded());
        co_await NextFrame();
    }
    load->allowActivation = true;
    while (!load->isDone) {
        co_await NextFrame();
    }
    if (options.onLoaded) options.onLoaded();
}

}  // namespace game
