/*
 * Starts the home scene, lends out gear cells from a pool, and leads the player through what is
 * new. The entry chain first hides the buttons of features not yet announced, then shows one popup
 * per unpaid level, then one per new feature, and ends with a tutorial or the piggy bank. Each
 * popup's callback starts the next step, so the chain is never blocked waiting. The profile's
 * feature flags decide what is hidden and announced.
 */
#include "home/main/main_menu_controller.h"

#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/ui/menu.h"
#include "home/gear/gear_equip_manager.h"
#include "home/main/announcements.h"
#include "home/main/bottom_bar.h"
#include "home/main/popup_top_bot_bar.h"
#include "home/main/screen_battle.h"
#include "profile/gear/equipment.h"
#include "profile/progress/piggy.h"
#include "profile/user.h"
#include "shop/store/popup_piggy_bank.h"

namespace game {

namespace {

// The states of the profile's feature flags.
constexpr int kOwed = 1;
// The challenge flag ends here and not at 0, because unlockedChallenge keeps testing for this
// value.
constexpr int kChallengeOpen = 2;

constexpr float kRevealDelay = 0.25f;

// WeekEvent belongs at the end: its reveal may start a tutorial, which would otherwise begin while
// features are still being announced.
constexpr std::array kStartingFeatures{FeatureType::DailyQuest, FeatureType::Shop, FeatureType::WeekLogin,
                                       FeatureType::Growth, FeatureType::WeekEvent};

}  // namespace

REGISTER_COMPONENT(MainMenuController);

bool MainMenuController::unlockedChallenge() {
    return User::Instance()->mFeatureM1 == kChallengeOpen;
}

bool MainMenuController::unlockedTalentTree() {
    // Depends on the level alone, so the tree opens from level 2 even before its popup. The
    // challenges open only once TakeUnlocks has moved their flag.
    return User::Instance()->mLevel > 1;
}

void MainMenuController::Describe(Fields& fields) {
    REQUIRED(pHold, itemEquipable_);
    HANDLER(OpenChallenge);
}

void MainMenuController::Awake() {
    if (!Register()) return node->Destroy();
    StartRoutine(ShowLevelUp());
}

void MainMenuController::Start() {
    StartRoutine(PrepareQueueItem());
    pop = PopupUI::Instance()->Show<PopupTopBotBar>(ShowType::DissmissCurrent);
    screenBattle = ScreenUI::Instance()->Show<ScreenBattle>(ShowType::DissmissCurrent);
}

void MainMenuController::CallLevelUpCaseFromOther() {
    StartRoutine(ShowLevelUp());
}

void MainMenuController::OpenChallenge() {
    pop->bot->DirOpenChallenge();
}

Node& MainMenuController::FeatureTarget(FeatureType feature) const {
    const ScreenBattle& tab = *screenBattle;
    // In the order of `FeatureType`.
    const List<Ref<Node>> targets{
        tab.btDailyQuest,         pop->imgShop->node,      tab.bt7login,   tab.btGrowth, tab.bt7goal,
        pop->imgTalentTree->node, pop->imgChallenge->node, tab.btDailyClg, tab.btPig,    tab.btPatrol};
    return *targets[ToInt(feature)];
}

Ref<ItemEquipable> MainMenuController::GetItemEquipable() {
    if (qItems_.empty()) return MakeItemEquipable();
    const Ref<ItemEquipable> cell = qItems_.back();
    qItems_.pop_back();
    cell->SetActive(true);
    return cell;
}

void MainMenuController::EnqueItem(ItemEquipable& cell) {
    cell.SetActive(false);
    // A waiting cell is kept inactive under the holder. It must be handed back just once, since a
    // cell queued twice would be lent to two users.
    cell.node->SetParent(pHold.Get());
    qItems_.push_back(&cell);
}

Routine MainMenuController::PrepareQueueItem() {
    // Builds one cell per frame to spread the cost. `cellsMade_` also counts the cells made on
    // demand, so with 30 items, 10 prepared and 20 made by GetItemEquipable, the loop stops. The
    // item count is read again each time, so items gained meanwhile are covered.
    while (cellsMade_ < User::Instance()->mEquipment->mLsItem.Count()) {
        EnqueItem(*MakeItemEquipable());
        co_await NextFrame();
    }
}

Ref<ItemEquipable> MainMenuController::MakeItemEquipable() {
    ++cellsMade_;
    return Instantiate(*itemEquipable_, pHold.Get());
}

Routine MainMenuController::ShowLevelUp() {
    // The routine is started in Awake, while the screens used by HideUnannounced are created in
    // Start. This frame lets Start run first.
    co_await NextFrame();
    while (!User::Instance()) {
        co_await NextFrame();
    }
    HideUnannounced();
    CallLevelUp();
}

void MainMenuController::HideUnannounced() {
    const User& user = *User::Instance();
    const bool isNewPlayer = user.mFeatureSt == kOwed;
    for (const FeatureType feature : kStartingFeatures) {
        FeatureTarget(feature).SetActive(!isNewPlayer);
    }
    if (!isNewPlayer) screenBattle->InitData();
    // The patrol button is hidden through its parent, and Reveal has to switch on that same
    // parent.
    if (user.mFeatureLv == kOwed) screenBattle->btPatrol->Parent()->SetActive(false);
}

// One popup for each level not yet rewarded, and then the new features.
void MainMenuController::CallLevelUp() {
    const User& user = *User::Instance();
    if (user.mLevelRw >= user.mLevel) return ShowUnlockFeature(TakeUnlocks());
    // With `mLevelRw` at 2 and `mLevel` at 4, this shows level 3, then level 4, and the third call
    // goes on to the features. It ends because the popup raises `mLevelRw` before it runs OnClose.
    PopupUI::Instance()->Show<PopupLevelup>(ShowType::NotHide)->OnClose = [this] { CallLevelUp(); };
}

// Clears the profile's flags: each feature is announced once, even if the game is quit halfway.
MainMenuController::Unlocks MainMenuController::TakeUnlocks() {
    User& user = *User::Instance();
    Unlocks unlocks;
    List<FeatureType>& features = unlocks.features;
    if (user.mFeatureSt == kOwed) {
        features.assign(kStartingFeatures.begin(), kStartingFeatures.end());
        user.mFeatureSt = 0;
    }
    if (user.mFeatureLv == kOwed) {
        features.insert(features.end(), {FeatureType::TalentTree, FeatureType::Patrol});
        user.mFeatureLv = 0;
        // Only the level flag asks for the patrol tutorial, which then takes the place of the
        // piggy bank at the end of the chain.
        unlocks.isTut = true;
    }
    if (user.mFeatureM1 == kOwed) {
        features.insert(features.end(), {FeatureType::Challenge, FeatureType::DailyChallenge});
        user.mFeatureM1 = kChallengeOpen;
    }
    if (!features.empty()) user.SaveData();
    return unlocks;
}

void MainMenuController::ShowUnlockFeature(Unlocks unlocks) {
    if (unlocks.features.empty()) {
        return unlocks.isTut ? TutorialCtrl::Instance()->SetUpTutorialParotrol() : ShowPiggyBank();
    }
    const FeatureType feature = unlocks.features.front();
    unlocks.features.RemoveAt(0);
    // The lambda holds its own copy of the shortened list, so each popup carries what is left to
    // announce. The next step is opened before this feature's button is revealed.
    const Action onTappedAway = [this, unlocks, feature] {
        ShowUnlockFeature(unlocks);
        Reveal(feature);
    };
    PopupUI::Instance()
        ->Show<PopupUnlockFeature>(ShowType::NotHide)
        ->InitUnlockFeature(feature, onTappedAway);
}

void MainMenuController::Reveal(FeatureType feature) {
    // These three have opening steps of their own; the other features simply get their button
    // switched on after a short delay.
    if (feature == FeatureType::TalentTree) return pop->OpenTalentTree();
    if (feature == FeatureType::Challenge) return pop->OpenChallenge();
    if (feature == FeatureType::DailyChallenge) return screenBattle->OpenDailyClgFea();

    Tween::DelayedCall(*this, kRevealDelay, [this, feature] {
        Node& button = FeatureTarget(feature);
        (feature == FeatureType::Patrol ? *button.Parent() : button).SetActive(true);
        if (feature == FeatureType::WeekEvent && !TutorialCtrl::DoneTutorial())
            TutorialCtrl::Instance()->PlayTutorial(TutorialCtrl::TutorialClickHeroes);
    }).Unscaled();
}

// Once for each tier.
void MainMenuController::ShowPiggyBank() {
    User& user = *User::Instance();
    Piggy& piggy = *user.mPiggy;
    // Shown only while active and when the tier differs from the one last shown. The tier is saved
    // right after showing, so a restart does not bring the same one back.
    if (piggy.mActive != 1 || piggy.mIndex == piggy.mPreShow) return;
    PopupUI::Instance()->Show<PopupPiggyBank>(ShowType::NotHide);
    piggy.mPreShow = piggy.mIndex;
    user.SaveData();
}

}  // namespace game
