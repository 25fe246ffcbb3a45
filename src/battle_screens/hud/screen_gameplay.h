#pragma once

#include "framework/core/game_types.h"
#include "framework/ui/panel.h"

namespace game {

class BaseCharacter;
class UIProcess;

// The battle's HUD. It owns the two buttons, the wave warning and the boss bar; every other figure is written
// by the part of the battle that knows it, from a handler in `actionUpdateUI`.
class ScreenGameplay : public Panel {
public:
    // The HUD of the running battle.
    static inline Ref<ScreenGameplay> uiGamePlay;
    // Fires every frame, also while the battle is paused. Each battle's set-up empties it.
    static inline Callbacks<> actionUpdateUI;

    Ref<Label> txtTime;
    Ref<Label> txtLevel;
    Ref<Label> txtKill;
    Ref<Label> txtGold;
    Ref<Label> txtHealth;
    Ref<Image> imgLoadingExp;
    Ref<Image> imgLoadingWave;
    Ref<game::UIProcess> UIProcess;
    Ref<Button> btnPause;

    Ref<Button> btnUnltimate;
    // What is left of the ultimate's cool-down.
    Ref<Image> imgFillUnltimate;
    Ref<Label> txtCoolDownTime;

    void Intialize(TypeCharacter hero);
    void AddActionUnltimate(Action action);
    // Sounds the alarm and shows the banner for three seconds.
    void OpenWaring(const std::string& text);
    // Shows the boss's hit points until it dies.
    void OpenBarBoss(BaseCharacter& boss);

    void Describe(Fields& fields) override;
    void Update() override { actionUpdateUI(); }

private:
    void LoadSkill(TypeCharacter hero);
    void OnPause();

    Ref<Node> transWaring_;
    Ref<Label> txtWaring_;
    Ref<Node> transBossBar_;
    Ref<Image> imgHealthBoss_;
    // The ultimate's picture while it charges, and when it is ready.
    Ref<Image> imgSkill0_;
    Ref<Image> imgSkill1_;
};

}  // namespace game
