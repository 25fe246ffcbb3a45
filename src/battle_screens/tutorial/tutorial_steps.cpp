// What each step of the tutorial does, and which panel hosts it.
#include "battle/core/core_game.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "battle_screens/hud/ui_move_joystick.h"
#include "battle_screens/popups/popup_pause.h"
#include "battle_screens/results/result_popups.h"
#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "battle_screens/tutorial/video_game.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/ui/menu.h"
#include "hero/character/player_character.h"
#include "home/character/screen_character.h"
#include "home/main/popup_top_bot_bar.h"
#include "home/main/screen_battle.h"
#include "shop/refills/patrol_popups.h"

namespace game {

namespace {

// So many enemies, closer than so many units, call for the ultimate.
constexpr int kCrowd = 26;
constexpr float kCrowdRadius = 5;

// Both results are dereferenced unchecked: the panel needs a child of that name, with a Button on
// it.
Button& ButtonOf(const Panel& panel, std::string_view name) {
    return *panel.node->Find(name)->Get<Button>();
}

}  // namespace

// The names must equal what ClassName answers for the panel, as InitTutorial looks them up by it.
// Either result popup may end the battle, so both host the step home.
void TutorialCtrl::InitScriptTutorial() {
    AddTutorial("PopUpTutorial_1", {TutorialMove_1});
    AddTutorial("PopupPerkGacha", {TutorialLevelUp_2});
    AddTutorial("PopupFail", {TutorialClickHomeLose});
    AddTutorial("PopupVictory", {TutorialClickHomeLose});
    // In the run that plays the battle, the home controller starts this step after its announcements.
    if (GetKeyTutorialCurr() == TutorialClickHeroes) AdapterTutorial("PopupTopBotBar", {TutorialClickHeroes});
    AddTutorial("ScreenCharacter", {TutorialClickQuickEquip});
    AddTutorial("ScreenBattle", {TutorialClickPatrol});
    AddTutorial("PopupAFK", {TutorialClickQuickEarns});
}

// PlayTutorial looks a step up with at(), which throws for a name that has no action here, so a
// step added to a script needs an entry too.
void TutorialCtrl::InitEventTutorial() {
    AddScriptTurorial(TutorialVideo, [] { VideoGame::Instance()->PlayVideo(); });
    AddScriptTurorial(TutorialMove_1, [this] { TeachMoving(); });
    // Points at nothing itself. The two ultimate steps stand in no script, so they are reached
    // only by this chain of direct calls.
    AddScriptTurorial(TutorialLevelUp_2, [this] { PlayTutorial(TutorialUltimate); });
    AddScriptTurorial(TutorialUltimate, [this] { AwaitCrowd(); });
    AddScriptTurorial(TutorialClickUltimate, [this] { TeachUltimate(); });
    AddScriptTurorial(TutorialClickHomeLose, [this] { PointAtHome(); });
    AddScriptTurorial(TutorialClickHeroes, [this] {
        OnPointButton(ButtonOf(*PopupUI::Instance()->GetPanelByName<PopupTopBotBar>(), "tabCharacter"));
    });
    AddScriptTurorial(TutorialClickQuickEquip, [this] {
        PointAtLastButton(*ScreenUI::Instance()->GetPanelByName<ScreenCharacter>()->equipBt);
    });
    AddScriptTurorial(TutorialClickPatrol, [this] {
        OnPointButton(ButtonOf(*ScreenUI::Instance()->GetPanelByName<ScreenBattle>(), "btPatrol"));
    });
    AddScriptTurorial(TutorialClickQuickEarns, [this] {
        PointAtLastButton(ButtonOf(*PopupUI::Instance()->GetPanelByName<PopupAFK>(), "btnQuickEarn"));
    });
}

// Holds the battle still and watches from Update until the first touch. A watcher that answers
// false is asked again, and true ends it. The ultimate's button stays hidden until TeachUltimate
// shows it.
void TutorialCtrl::TeachMoving() {
    const Ref<CoreGame> core = CoreGame::Instance();
    ScreenGameplay::uiGamePlay->btnPause->SetActive(false);
    ScreenGameplay::uiGamePlay->btnUnltimate->SetActive(false);
    core->statusGame = TypeStatusGame::Pause;
    actionUpdate_.AddUntil(core.Get(), [core] {
        if (!Input::Pressed()) return false;
        PopupUI::Instance()->Remove<PopUpTutorial_1>();
        core->statusGame = TypeStatusGame::Play;
        UIMoveJoystick::Instance()->StartJoyStick();
        return true;
    });
}

void TutorialCtrl::AwaitCrowd() {
    const Ref<CoreGame> core = CoreGame::Instance();
    actionUpdate_.AddUntil(core.Get(), [this, core] {
        if (core->statusGame == TypeStatusGame::Gameover) return true;
        // The resume after the ultimate would close an open perk popup, and the pick would be lost.
        if (core->statusGame != TypeStatusGame::Play) return false;
        // With 25 enemies inside the radius the wait goes on; the 26th starts the lesson.
        if (core->GetEnemyWithSize(CoreGame::Hero().Position(), kCrowdRadius).Count() < kCrowd) return false;
        PlayTutorial(TutorialClickUltimate);
        return true;
    });
}

// The battle stands still while the pointer waits for its tap. OnPointerTap clicks the target
// before it runs the action given here, so the ultimate's own handlers run first and the battle
// resumes after them.
void TutorialCtrl::TeachUltimate() {
    const Ref<CoreGame> core = CoreGame::Instance();
    core->PauseGame();
    PopupUI::Instance()->Hide<PopupPause>();
    Button& ultimate = *ScreenGameplay::uiGamePlay->btnUnltimate;
    ultimate.SetActive(true);
    OnPointButton(ultimate, [core] { core->ResumeGame(); });
}

void TutorialCtrl::PointAtHome() {
    Ref<PopupResult> result = PopupUI::Instance()->GetPanelByName<PopupFail>();
    if (!result) result = PopupUI::Instance()->GetPanelByName<PopupVictory>();
    OnPointButton(*result->btnHome);
    // Saved before the tap, so a restart from here does not replay the battle: this step has index
    // 4 in the main script, past kLastBattleStep, and Load goes home.
    SaveKeyTutorial(TutorialClickHeroes);
}

// The end is saved by the button's own click and not on pointing. If the app closes before that,
// the main script resumes at TutorialClickHeroes and the patrol's at TutorialClickPatrol.
void TutorialCtrl::PointAtLastButton(Button& target) {
    OnPointButton(target);
    target.onClick.Add([] { SaveKeyTutorial(FinishTutorial); });
}

REGISTER_COMPONENT(PopUpTutorial_1);

// For a tutorial battle that is played again: no step is left to take the picture away.
void PopUpTutorial_1::Update() {
    // While TeachMoving holds the status at Pause this does nothing, and the watcher there removes
    // the picture.
    if (Input::Pressed() && CoreGame::Instance()->statusGame == TypeStatusGame::Play) Close();
}

}  // namespace game
