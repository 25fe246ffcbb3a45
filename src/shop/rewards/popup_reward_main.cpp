/*
 * Lays out granted rewards as slots, pops them in and, on closing, tells the home screen which
 * currencies to update. Enabling empties the popup, so `InitData` has to come after it. `InitData`
 * itself only adds: the ids gather in `shown_`, which `AfterClose` reads.
 */
#include "shop/rewards/popup_reward_main.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/events/earnings.h"
#include "profile/progress/bags.h"
#include "shop/rewards/reveal.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

REGISTER_COMPONENT(PopupRewardMain);

void PopupRewardMain::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(slot_, list1Holder_, tapTxt_);
}

// Not in `Show`, which also runs when a popup above this one closes.
void PopupRewardMain::OnEnable() {
    PopupBase::OnEnable();
    ClearData();
    blink_ = BlinkCaption(*tapTxt_);
}

void PopupRewardMain::OnDisable() {
    // The caption's fade loops without end, so it has to be stopped here.
    blink_.Kill();
}

void PopupRewardMain::ClearData() {
    list1Holder_->DestroyChildren();
    shown_.clear();
}

void PopupRewardMain::InitData(const List<Reward>& rewards, const GearList& equips, bool isGamePlay) {
    isGamePlay_ = isGamePlay;
    // Holds just the slots of this call, so a second call does not pop in the earlier ones again.
    List<Ref<Node>> slots;
    const auto addSlot = [&]() -> SlotRewardElement& {
        SlotRewardElement& slot = *Instantiate(*slot_, &*list1Holder_);
        // At scale 0 the slot is unseen until `Visualzie` scales it up.
        slot.node->SetScale(0);
        slots.push_back(slot.node);
        return slot;
    };
    for (const Reward& reward : rewards) {
        CountEarning(reward);
        shown_.push_back(reward.id);
        addSlot().ShowReward(reward, false, GetSize(reward.id));
    }
    for (const GearPtr& item : equips) {
        addSlot().ShowGear(*item);
    }
    StartRoutine(Visualzie(std::move(slots)));
}

float PopupRewardMain::GetSize(RewardId id) {
    if (id == RewardId::Gold || id == RewardId::GoldKey || id == RewardId::SilverKey) return 145;
    if (id == RewardId::Ruby) return 125;
    // The checks run from the particular to the general: stamina and design pieces get 100, hero
    // pieces 150, and what is left 74.
    if (id == RewardId::Stamina || IsDesignPiece(PieceOf(id))) return 100;
    return IsHeroPiece(PieceOf(id)) ? 150 : 74;
}

void PopupRewardMain::OnCloseClick() {
    Bounce([this] {
        Close();
        AfterClose();
    });
}

void PopupRewardMain::AfterClose() {
    // There may be no home screen, in which case its updates are skipped but a battle can still be
    // resumed.
    if (const Ref<MainMenuController> home = MainMenuController::Instance()) {
        // Each currency is announced once, however many slots showed it.
        if (shown_.Contains(RewardId::Ruby)) home->pop->CallGetRuby();
        if (shown_.Contains(RewardId::Gold)) home->pop->CallGetGold();
        if (shown_.Contains(RewardId::Stamina)) home->pop->CallGetStam();
        home->CallLevelUpCaseFromOther();
    }
    if (isGamePlay_) CoreGame::Instance()->ResumeGame();
}

}  // namespace game
