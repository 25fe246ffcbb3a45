#pragma once

#include "framework/ui/panel.h"

namespace game {

class User;

// The battle tab, which the home scene opens on: Play, the current map with its chests, and the side buttons
// of the timed features with their badges.
class ScreenBattle : public Panel {
public:
    Ref<Node> btDailyQuest;
    Ref<Node> bt7login;
    Ref<Node> bt7goal;
    Ref<Node> btGrowth;
    Ref<Node> btPig;
    // These two are shown and hidden through their parents.
    Ref<Node> btDailyClg;
    Ref<Node> btPatrol;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Shows the side buttons of the features that are running.
    void InitData();
    void OpenDailyClgFea();

private:
    void AnimateIn();
    // Sets the badge now, and whenever `refresh` fires.
    void Watch(Callbacks<>& refresh, Ref<Node> badge, bool (*isDue)(User&));

    // Play.
    void OpenVictoryPopup();
    void OpenChapterPopup();
    void OpenAFK();
    void OpenDailyQuest();
    void Open7daylogin();
    void Open30daylogin();
    void Open7daygoal();
    void OpenPiggyBank();
    void OpenGrowth();
    void OpenDailyChallenge();

    Ref<Node> leftSide_;
    Ref<Node> rightSide_;
    // The group of the Play button.
    Ref<Node> mainV_;
    Ref<Node> nNotiQuest_;
    Ref<Node> nNoti7Login_;
    Ref<Node> nNoti30Login_;
    Ref<Node> nNoti7goal_;
    Ref<Node> nNotiGrowth_;
    Ref<Node> nNotiDailyClg_;

    Vec2 leftRest_{0, 0};
    Vec2 rightRest_{0, 0};
};

}  // namespace game
