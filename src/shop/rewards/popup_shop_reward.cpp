/*
 * Plays a chest's opening and reveals its contents in step with the animation, in up to two rows.
 * Both `InitData` methods go through `OpenChest`, which clears the last showing and starts the
 * chest's routine; a second routine then adds the slots. The two routines do not wait for each
 * other and keep time only through the shared constants. The slots are added unseen and handed to
 * `Visualzie` together.
 */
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
#include "shop/rewards/reveal.h"

namespace game {

namespace {

// Seconds into the chest's "open".
constexpr float kLidOpens = 0.75f;
constexpr float kContentsAppear = 1;
// The contents appear about three seconds before this, while the chest is still in its "open"
// animation.
constexpr float kOpenEnds = 4.1f;

constexpr int kSlotsInARow = 5;

std::string HeroName(int pieceId) {
    // The key holds the piece's distance from the first hero piece: an id 2 above `HeroPieceId(0)`
    // gives "HERO_2_NAME".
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
    // Gear passes 0, so its "x0" is never seen.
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
    // This has to come before the new routines start. An earlier reveal still waiting would
    // otherwise add its slots to the new chest's rows.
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

// The list is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine PopupShopReward::ShowGear(GearList items) {
    co_await Seconds(kLidOpens);
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::OpenBox);
    // The lid's sound plays at 0.75 seconds, and the remaining 0.25 bring the routine to the
    // moment when the contents appear.
    co_await Seconds(kContentsAppear - kLidOpens);
    list2Holder_->SetActive(items.Count() >= kSlotsInARow);
    for (const GearPtr& item : items) {
        AddSlot().SetData(dataGears_->Icon(item->mIdCfg), 0, dataGears_->frames[item->GetIdxRarity()],
                          Equipment::GetName(item->mIdCfg), item->mIsSuperSet);
        // Spreads the building of the slots over frames, one each.
        co_await NextFrame();
    }
    co_await Visualzie(slots_);
}

Routine PopupShopReward::ShowPieces(List<Reward> pieces) {
    co_await RealSeconds(kContentsAppear);
    list2Holder_->SetActive(pieces.Count() >= kSlotsInARow);
    for (const Reward& piece : pieces) {
        const int id = PieceOf(piece.id);
        AddSlot().SetData(dataBagPiece_->Icon(id), piece.amount, dataGears_->frames[0], HeroName(id), false);
    }
    // An earlier blink is stopped first, so that two endless fades never work on the same caption.
    blink_.Kill();
    blink_ = BlinkCaption(*tapTxt_);
    co_await Visualzie(slots_);
}

// It holds its place in the row, unseen, until it is revealed.
SlotRewardShopElement& PopupShopReward::AddSlot() {
    // The slots already added decide the row: the first five go into the upper list, the sixth and
    // later ones into the other.
    Node& row = slots_.Count() < kSlotsInARow ? *list1Holder_ : *list2Holder_;
    SlotRewardShopElement& slot = *Instantiate(*slot_, &row);
    slot.node->SetScale(0);
    slots_.push_back(slot.node);
    return slot;
}

}  // namespace game
