#pragma once

#include "framework/core/singleton.h"

namespace game {

class ItemEquipable;
class PopupTopBotBar;
class ScreenBattle;

// What the home screen announces when it is unlocked.
NAMED_ENUM(FeatureType, DailyQuest, Shop, WeekLogin, Growth, WeekEvent, TalentTree, Challenge, DailyChallenge,
           PiggyBank, Patrol);

// The controller of the home scene. It opens the resource bar and the battle tab, and then leads the player
// through what has happened since the last visit: account levels, new features, a new piggy bank.
class MainMenuController : public SingletonX<MainMenuController> {
public:
    Ref<PopupTopBotBar> pop;
    Ref<ScreenBattle> screenBattle;
    // Above the popups, in the middle of the screen: the parent of the flying icons and the spare gear cells.
    Ref<Node> pHold;
    // Cleared while the map picker is open.
    bool canSwipe = true;

    static bool unlockedChallenge();
    static bool unlockedTalentTree();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    // Runs the entry chain again, after a reward that may have raised the account level.
    void CallLevelUpCaseFromOther();
    void OpenChallenge();
    // The button that a new feature's icon flies to.
    Node& FeatureTarget(FeatureType feature) const;

    // The pool of gear cells, filled ahead so that a large inventory opens at once.
    Ref<ItemEquipable> GetItemEquipable();
    void EnqueItem(ItemEquipable& cell);

private:
    // The announcements still to come in this chain.
    struct Unlocks {
        List<FeatureType> features;
        // The patrol tutorial follows them, in place of the piggy bank.
        bool isTut = false;
    };

    Routine ShowLevelUp();
    void HideUnannounced();
    void CallLevelUp();
    static Unlocks TakeUnlocks();
    void ShowUnlockFeature(Unlocks unlocks);
    void Reveal(FeatureType feature);
    static void ShowPiggyBank();

    Routine PrepareQueueItem();
    Ref<ItemEquipable> MakeItemEquipable();

    Ref<ItemEquipable> itemEquipable_;
    List<Ref<ItemEquipable>> qItems_;
    int cellsMade_ = 0;
};

}  // namespace game
