#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "framework/ui/panel.h"

namespace game {

// Runs the tutorial: a script of named steps, each of which starts when it is the next one and the panel that
// hosts it is shown. Most steps dim the screen and point at one real button. Two preferences say where a
// restart resumes. The steps themselves are in tutorial_steps.cpp.
class TutorialCtrl : public SingletonX<TutorialCtrl> {
public:
    // The preferences: which script runs, and the step at which it resumes.
    static constexpr auto KeyScriptTutorial = "KeyScriptTutorial";
    static constexpr auto TutorialSave = "SaveTutorial";

    static constexpr auto TutorialMain = "MainTutorial";
    static constexpr auto TutorialPatrol = "PatrolTutorial";

    static constexpr auto TutorialVideo = "WatchVideo";
    static constexpr auto TutorialMove_1 = "TutorialMove";
    static constexpr auto TutorialLevelUp_2 = "TutorialLevelUp";
    static constexpr auto TutorialUltimate = "TutorialUltimate";
    static constexpr auto TutorialClickUltimate = "TutorialClickUltimate";
    static constexpr auto TutorialClickHomeLose = "TutorialClickHomeLose";
    static constexpr auto TutorialClickHeroes = "TutorialClickHeroes";
    static constexpr auto TutorialClickQuickEquip = "TutorialClickQuickEquip";
    static constexpr auto TutorialClickPatrol = "TutorialClickPatrol";
    static constexpr auto TutorialClickQuickEarns = "TutorialClickQuickEarns";
    static constexpr auto FinishTutorial = "FinishTutorial";

    // The steps still to come; only the first can be started by a panel.
    List<std::string> ScriptTutorial;

    static bool DoneTutorial();
    static std::string GetKeyTutorialCurr();
    static void SaveKeyTutorial(std::string_view key);

    // At the start of the app: stays for the intro, or loads home.
    void Intialize();
    // Drops what is left of the main script and begins that of the patrol.
    void SetUpTutorialParotrol();
    // Runs a step now, whether it is pending or not.
    void PlayTutorial(const std::string& key);
    // Every panel is offered the next step when it is shown.
    void InitTutorial(Panel& panel);
    // Lets only this button be tapped. The overlay steps aside while a finger could not reach the button
    // anyway, so the player always has something to tap. `afterTap` follows the button's own handlers.
    void OnPointButton(Button& target, Action afterTap = {});

    void Describe(Fields& fields) override;
    void Update() override;
    void LateUpdate() override;

private:
    using Keys = List<std::string>;

    // For preferences that were lost or cannot be read: the step that the profile shows the player to be at.
    void TakeStepFromProfile();
    void Load();

    // A host, be it a panel or the controller, is known by its keys. It plays the pending steps that it hosts
    // one after another.
    bool HostsNextStep(const Keys& hosted) const;
    void SetUpTutorial(const Keys& hosted);
    void SetUp(const Keys& hosted);
    void SetNextTutorial(const Keys& hosted);

    bool CanReachTarget() const;
    void ShowPointer();
    void AlignPointer();
    void HidePointer();
    void OnPointerTap();

    void InitScriptTutorial();
    void InitEventTutorial();
    // At the first showing of that class of panel in this run, these replace, or add to, the keys it hosts.
    void AddTutorial(const std::string& panelClass, Keys keys);
    void AdapterTutorial(const std::string& panelClass, Keys keys);
    void AddScriptTurorial(const std::string& key, Action action);

    void TeachMoving();
    void AwaitCrowd();
    void TeachUltimate();
    void PointAtHome();
    void PointAtLastButton(Button& target);

    // The mask's, while it points and at rest.
    Color colorVisible_;
    Color colorUnVisible_;
    Ref<Image> mask_;
    // Lies over the target and carries a copy of it.
    Ref<Button> btnPointTutorial_;
    Ref<Node> transHand_;

    // Where the tutorial stands while the preferences hold no step.
    std::string stepOfProfile_ = TutorialVideo;

    Ref<Button> target_;
    Ref<Node> copy_;
    Action afterTap_;

    Callbacks<> actionUpdate_;
    // The step that starts at the next update.
    Action actionTutorial_;
    // After a pointed tap: starts the next step if the same panel hosts it.
    Action actionTutorialNext_;
    std::map<std::string, Action> myScriptTutorial_;
    std::map<std::string, std::function<void(Panel&)>> myCfgTutorial_;
};

// Shows how to move, until the first touch.
class PopUpTutorial_1 : public Panel {
public:
    void Update() override;
};

}  // namespace game
