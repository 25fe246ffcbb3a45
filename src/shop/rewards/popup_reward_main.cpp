#include "shop/rewards/popup_reward_main.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/events/earnings.h"
#include "profile/gear/equip_item.h"
#include "profile/progress/bags.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

namespace {

constexpr float kGearIconSize = 145;
constexpr float kBlinkSeconds = 0.6f;
constexpr float kPopInSeconds = 0.25f;
constexpr float kBetweenSlots = 0.1f;

}  // namespace

REGISTER_COMPONENT(PopupRewardMain);

void PopupRewardMain::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(slot_, list1Holder_, tapTxt_);
}

// Not in `Show`, which also runs when a popup above this one closes.
void PopupRewardMain::OnEnable() {
    PopupBase::OnEnable();
    ClearData();
    blink_ = Tween::Fade(*tapTxt_, 0, kBlinkSeconds)
                 .From(1)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(-1, Tween::Loop::Yoyo);
}

void PopupRewardMain::OnDisable() {
    blink_.Kill();
}

void PopupRewardMain::ClearData() {
    list1Holder_->DestroyChildren();
    slots_.clear();
    shown_.clear();
}

void PopupRewardMain::InitData(const List<Reward>& rewards, const GearList& equips, bool isGamePlay) {
    isGamePlay_ = isGamePlay;
    const int firstSlot = slots_.Count();
    for (const Reward& reward : rewards) {
        CountEarning(reward);
        shown_.push_back(reward.id);
        AddSlot().ShowReward(reward, false, GetSize(reward.id));
    }
    for (const GearPtr& item : equips) {
        AddSlot().ShowGear(item->mIdCfg, item->GetIdxRarity(), kGearIconSize);
    }
    StartRoutine(Visualzie(firstSlot, slots_.Count()));
}

float PopupRewardMain::GetSize(RewardId id) {
    if (id == RewardId::Gold || id == RewardId::GoldKey || id == RewardId::SilverKey) return 145;
    if (id == RewardId::Ruby) return 125;
    if (id == RewardId::Stamina || IsDesignPiece(PieceOf(id))) return 100;
    return IsHeroPiece(PieceOf(id)) ? 150 : 74;
}

SlotRewardElement& PopupRewardMain::AddSlot() {
    SlotRewardElement& slot = *Instantiate(*slot_, &*list1Holder_);
    slot.node->SetScale(0);
    slots_.push_back(slot.node);
    return slot;
}

Routine PopupRewardMain::Visualzie(int firstSlot, int endSlot) {
    for (int i = firstSlot; i < endSlot; ++i) {
        Tween::Scale(*slots_[i], 1, kPopInSeconds).SetEase(Ease::OutBack);
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ShowReward);
        co_await Seconds(kBetweenSlots);
    }
}

void PopupRewardMain::OnCloseClick() {
    Bounce([this] {
        Close();
        AfterClose();
    });
}

void PopupRewardMain::AfterClose() {
    if (const Ref<MainMenuController> home = MainMenuController::Instance()) {
        if (shown_.Contains(RewardId::Ruby)) home->pop->CallGetRuby();
        if (shown_.Contains(RewardId::Gold)) home->pop->CallGetGold();
        if (shown_.Contains(RewardId::Stamina)) home->pop->CallGetStam();
        home->CallLevelUpCaseFromOther();
    }
    if (isGamePlay_) CoreGame::Instance()->ResumeGame();
}

}  // namespace game
