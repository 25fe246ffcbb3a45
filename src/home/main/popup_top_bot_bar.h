#pragma once

#include "framework/ui/panel.h"

namespace game {

class BottomBarController;
class IV_VfxManager;

// The two strips that frame every home screen: currencies and account level above, the tabs below. While it
// is shown it also regenerates stamina and keeps asking for a missing server time.
//
// A counter drops at once on `OnResChanged`, but a rise waits for its fly-in (`CallGetGold` ...) or for
// `ForceUpdateRes`. Reach the bar as `MainMenuController::Instance()->pop`.
class PopupTopBotBar : public Panel {
public:
    Ref<BottomBarController> bot;
    Ref<IV_VfxManager> manager;
    // The icons of the tabs that begin hidden or locked.
    Ref<Image> imgShop;
    Ref<Image> imgTalentTree;
    Ref<Image> imgChallenge;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    // Icons fly to that counter, and then all counters count up.
    void CallGetRuby();
    void CallGetGold();
    void CallGetStam();
    void CallLerpFx();
    // Shows the profile's values at once.
    void ForceUpdateRes();

    // Start the shine of a tab that has just been unlocked.
    void OpenTalentTree();
    void OpenChallenge();

private:
    struct Balances {
        int gold = 0;
        int ruby = 0;
        int stamina = 0;

        static Balances OfProfile();
    };

    void OnStaminaClick();
    void OnSettingClick();
    void ChangeHeight();

    void UpdateRes();
    Routine StartLerpRes(Balances goal);
    void ShowGold(int gold);
    void ShowRuby(int ruby);
    void ShowStamina(int stamina);
    void ShowLevel();

    Routine RegenerateStamina();
    void UpdateStamina();
    Routine RetryServerTime();

    Ref<Label> tGold_;
    Ref<Label> tRuby_;
    Ref<Label> tEnergy_;
    Ref<Label> tTime_;
    Ref<Label> tLevel_;
    Ref<Label> tDisplayName_;
    Ref<Image> lvFil_;
    Ref<Node> mRtTop_;
    Ref<Node> mRtBot_;

    // Where the counters last settled, and the next count-up begins.
    Balances old_;
};

}  // namespace game
