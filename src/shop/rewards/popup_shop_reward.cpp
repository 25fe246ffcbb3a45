#include "shop/rewards/popup_shop_reward.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/text_utils.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"

namespace game {

namespace {

// Seconds into the chest's "open".
constexpr float kLidOpens = 0.75f;
constexpr float kContentsAppear = 1;
constexpr float kOpenEnds = 4.1f;

constexpr int kSlotsInARow = 5;
constexpr float kPopInSeconds = 0.25f;
constexpr float kBetweenSlots = 0.1f;
constexpr float kBlinkSeconds = 0.6f;

std::string HeroName(int pieceId) {
    return TextUtils::getText(TextUtils::Named(fmt::format("HERO_{}_NAME", pieceId - HeroPieceId(0))));
}

}  // namespace

REGISTER_COMPONENT(SlotRewardShopElement);

void SlotRewardShopElement::Describe(Fields& fields) {
    REQUIRED(icon_, countTxt_, bg_, nameTxt_, iconS_);
}

void SlotRewardShopElement::SetData(Sprite icon, int amount, Sprite frame, const std::string& name, bool ss) {
    icon_->sprite = icon;
    countTxt_->text = fmt::format("x{}", amount);
    countTxt_->SetActive(amount != 0);
    bg_->sprite = frame;
    nameTxt_->text = name;
    iconS_->SetActive(ss);
}

REGISTER_COMPONENT(PopupShopReward);

void PopupShopReward::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(slot_, list1Holder_, list2Holder_, tapTxt_, ruong_, ruongVang_, dataGears_, dataBagPiece_);
}

void PopupShopReward::InitDataGear(const GearList& items, Chest chest) {
    OpenChest(chest);
    StartRoutine(ShowGear(items));
}

void PopupShopReward::InitDataHero(const List<Reward>& pieces) {
    OpenChest(Chest::Gold);
    StartRoutine(ShowPieces(pieces));
}

// Not in `Show`, which also runs when a popup above this one closes.
void PopupShopReward::OpenChest(Chest chest) {
    StopAllRoutines();
    list1Holder_->DestroyChildren();
    list2Holder_->DestroyChildren();
    slots_.clear();
    ruong_->SetActive(chest == Chest::Silver);
    ruongVang_->SetActive(chest == Chest::Gold);
    StartRoutine(PlayChest(chest == Chest::Silver ? ruong_ : ruongVang_));
}

Routine PopupShopReward::PlayChest(Ref<Skeleton> chest) {
    chest->SetAnimation(0, "open", false);
    co_await Seconds(kOpenEnds);
    chest->SetAnimation(0, "idle", true);
}

Routine PopupShopReward::ShowGear(GearList items) {
    co_await Seconds(kLidOpens);
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::OpenBox);
    co_await Seconds(kContentsAppear - kLidOpens);
    list2Holder_->SetActive(items.Count() >= kSlotsInARow);
    for (const GearPtr& item : items) {
        AddSlot().SetData(dataGears_->Icon(item->mIdCfg), 0, dataGears_->frames[item->GetIdxRarity()],
                          Equipment::GetName(item->mIdCfg), item->mIsSuperSet);
        co_await NextFrame();
    }
    co_await Reveal();
}

Routine PopupShopReward::ShowPieces(List<Reward> pieces) {
    co_await RealSeconds(kContentsAppear);
    list2Holder_->SetActive(pieces.Count() >= kSlotsInARow);
    for (const Reward& piece : pieces) {
        const int id = PieceOf(piece.id);
        AddSlot().SetData(dataBagPiece_->Icon(id), piece.amount, dataGears_->frames[0], HeroName(id), false);
    }
    blink_.Kill();
    blink_ = Tween::Fade(*tapTxt_, 0, kBlinkSeconds)
                 .From(1)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(-1, Tween::Loop::Yoyo);
    co_await Reveal();
}

// It holds its place in the row, unseen, until it is revealed.
SlotRewardShopElement& PopupShopReward::AddSlot() {
    Node& row = slots_.Count() < kSlotsInARow ? *list1Holder_ : *list2Holder_;
    SlotRewardShopElement& slot = *Instantiate(*slot_, &row);
    slot.node->SetScale(0);
    slots_.push_back(slot.node);
    return slot;
}

Routine PopupShopReward::Reveal() {
    for (int i = 0; i < slots_.Count(); ++i) {
        Tween::Scale(*slots_[i], 1, kPopInSeconds).SetEase(Ease::OutBack);
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ShowReward);
        co_await Seconds(kBetweenSlots);
    }
}

}  // namespace game
