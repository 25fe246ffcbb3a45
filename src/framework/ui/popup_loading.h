#pragma once

#include "framework/game.h"

namespace game {

inline constexpr auto kHomeScene = "MainScene";
inline constexpr auto kBattleScene = "GamePlay";

// The loading screen, and the only way in which the game changes scene. It stands, active, in the start scene
// and outlives every scene.
class PopUpLoading : public Component {
public:
    static Ref<PopUpLoading> Instance();
    // How much the backdrop grows so that it covers a screen of this size, whose shape may differ from 9:16.
    static float CoverScale(Vec2 screen = {kScreenWidth, kScreenHeight});

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // `completeLoading` runs once in the new scene, after its start hooks and before its first update; the
    // old scene is gone by then, so capture values only. A change still under way is dropped with its
    // completion.
    void LoadScence(std::string name, Action completeLoading = {});
    // Writes a share of 0..1 into the label, truncated.
    void Percent(float p);

private:
    enum class Stage { Idle, Waiting, Loading, Filling, Closing };

    void Wait();
    void FollowLoad();
    void FillUp();
    void Finish();
    void ShowProgress(float fill);

    // The backdrop, grown at the first frame to cover the screen.
    Ref<Node> mBg_;
    Ref<Image> process_;
    Ref<Label> txt_;
    // Shown at the run's first change, and at every later one.
    Ref<Node> hero1_;
    Ref<Node> hero2_;
    Ref<Animator> animator_;

    bool first_ = true;
    Stage stage_ = Stage::Idle;
    float delay_ = 0;
    std::string scene_;
    Action completion_;
    std::shared_ptr<SceneLoad> load_;
};

}  // namespace game
