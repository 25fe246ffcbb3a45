/*
 * Runs a merge from the choice of gear to the result. Taps go to Pick, which reads itemMain_ and
 * the fuse slots to decide what a tap means; choosing a main item swaps the first list for the
 * second, and filling the needed fuse slots enables the merge button. CallFusing then changes the
 * gear, hands the bench cells to a popup and returns to the first list. CallAutoMerge works apart
 * from the bench, and finds what the merge brought by comparing gold and bags before and after.
 */
#include "home/blacksmith/merge_tab.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/ui/menu.h"
#include "framework/ui/touch_effects.h"
#include "home/blacksmith/smith_popups.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/reward.h"
#include "profile/user.h"

namespace game {

REGISTER_COMPONENT(ItemFuseable);

void ItemFuseable::Describe(Fields& fields) {
    SmithCell::Describe(fields);
    HANDLER(Equip);
}

void ItemFuseable::SetData(GearPtr shown) {
    SmithCell::SetData(std::move(shown));
    dirCanUpgrade->SetActive(item->mIsAvaiMerge);
}

void ItemFuseable::Equip() {
    if (lockImg->IsActive() || isNextItem) return;
    // A copy, because picking draws this cell anew.
    node->GetInParent<BlacksmithGearController>()->Pick(GearPtr(item));
}

REGISTER_COMPONENT(BlacksmithGearController);

void BlacksmithGearController::Describe(Fields& fields) {
    REQUIRED(mainItemPos_, mainItemAfterPos_, fuseSlot_, tabLst1_, tabLst2_, itemPrefap_, doteIcon_);
    REQUIRED(ruleCaptions_, fuseBt_, fuseAll_);
    REQUIRED(chisoHolder_, prompt_, chiso_, chisoBonus_, mRankImg_, mRank_, typeChiSo_, typeCss_);
    HANDLER(CallFusingButton);
    HANDLER(CallAutoMerge);
}

void BlacksmithGearController::Awake() {
    EventDispatcher::Instance()->AddListener(EventKey::OnFusedGear, this,
                                             &BlacksmithGearController::ClearItem);
}

void BlacksmithGearController::ClearItem() {
    DisbaleChoosing();
    LoadGearData();
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
}

void BlacksmithGearController::LoadGearData() {
    List<GearList> lists;
    for (int slot = 0; slot < kGearSlots; ++slot) {
        lists.push_back(User::Instance()->mEquipment->GetListMainItem(slot));
    }
    // This rack gets no marker, so Mark must not be called on it.
    tabLst1_->Show(std::move(lists));
}

// The order of the tests matters: without a main item the tap picks one, on the main item it
// starts over, on held fodder it takes that back, and on anything else it tries to add fodder.
// Items are compared by pointer, so two equal pieces of gear stay distinct.
void BlacksmithGearController::Pick(const GearPtr& item) {
    if (!itemMain_) return Choosing(item);
    if (item == itemMain_) return DisbaleChoosing();
    for (const auto& slot : fuseSlot_) {
        if (slot->Held() && slot->Held()->item == item) return RemoveSlot(*slot);
    }
    ChooseForMerge(item);
}

void BlacksmithGearController::Choosing(const GearPtr& item) {
    itemMain_ = item;
    mainItemPos_->Put(*itemPrefap_).SetData(item);

    ItemFuseable& preview = mainItemAfterPos_->Put(*itemPrefap_);
    preview.isNextItem = true;
    preview.SetData(item->GetNextRarity());
    ChangeInfo(*preview.item);

    // If the config asks for 2 items, the main one counts as the first, so slot 0 waits for fodder
    // and slot 1 is locked.
    for (int i = 0; i < fuseSlot_.Count(); ++i) {
        if (i < FodderNeeded()) {
            fuseSlot_[i]->SetPlaceholder(doteIcon_[item->mSlot]);
        } else {
            fuseSlot_[i]->Lock();
        }
    }
    LoadDataAfter();
}

void BlacksmithGearController::ChangeInfo(const EquipItem& next) {
    prompt_->SetActive(false);
    chisoHolder_->SetActive(true);
    typeChiSo_->sprite = typeCss_[ToInt(next.GetTypeParam())];
    // The sprites start at rarity index 1, which takes entry 0, so next must not have index 0.
    mRankImg_->sprite = mRank_[next.GetIdxRarity() - 1];
    chisoBonus_->text = next.GetSkillUnlock();
    chisoBonus_->node->Parent()->SetActive(!chisoBonus_->text.empty());
    const int now = itemMain_->GetValue();
    const int after = next.GetValue();
    chiso_->text = fmt::format("{}->{} <color=green> (+{}) </color>", now, after, after - now);
}

void BlacksmithGearController::LoadDataAfter() {
    const EquipFuseConfig::Match match = itemMain_->GetFuseConfig().mType;
    for (int i = 0; i < ruleCaptions_.Count(); ++i) {
        ruleCaptions_[i]->SetActive(i == ToInt(match));
    }
    tabLst1_->SetActive(false);
    tabLst2_->SetActive(true);
    tabLst2_->ScrollToTop();
    tabLst2_->Show({User::Instance()->mEquipment->GetListFuse(itemMain_, {}, match)},
                   [this](SmithCell& cell) {
                       cell.lockImg->SetActive(cell.item->mStatusMerge == EquipItem::MergeMark::Unfit);
                       // Reads the slots anew on each run, so calling Mark after a change is
                       // enough to correct the ticks.
                       cell.tickImg->SetActive(cell.item == itemMain_ || Fodder().Contains(cell.item));
                   });
}

// Fills the first free slot; once the needed number is held, a further item is ignored.
void BlacksmithGearController::ChooseForMerge(const GearPtr& item) {
    for (int i = 0; i < FodderNeeded(); ++i) {
        if (fuseSlot_[i]->Held()) continue;
        fuseSlot_[i]->Put(*itemPrefap_).SetData(item);
        return OnFodderChanged();
    }
}

void BlacksmithGearController::RemoveSlot(BenchSlot& slot) {
    slot.Clear();
    OnFodderChanged();
}

void BlacksmithGearController::OnFodderChanged() {
    tabLst2_->Mark();
    fuseBt_->interactable = Fodder().Count() == FodderNeeded();
}

void BlacksmithGearController::DisbaleChoosing() {
    itemMain_ = nullptr;
    mainItemPos_->Clear();
    mainItemAfterPos_->Clear();
    for (const auto& slot : fuseSlot_) {
        slot->Clear();
    }
    chisoHolder_->SetActive(false);
    prompt_->SetActive(true);
    tabLst1_->SetActive(true);
    tabLst2_->SetActive(false);
    fuseBt_->interactable = false;
}

// Needs a main item. mNumber counts it too, so 3 means two pieces of fodder.
int BlacksmithGearController::FodderNeeded() const {
    return itemMain_->GetFuseConfig().mNumber - 1;
}

GearList BlacksmithGearController::Fodder() const {
    GearList items;
    for (const auto& slot : fuseSlot_) {
        if (slot->Held()) items.push_back(slot->Held()->item);
    }
    return items;
}

void BlacksmithGearController::CallFusing() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::LvUpGear);
    const User& user = *User::Instance();
    const int goldBefore = user.mGold;
    // Taken before the slots are released below, after which Fodder would find them empty.
    GearList fuselst = Fodder();
    itemMain_->CallMerge(fuselst);

    // Release passes the cells to the popup, so that DisbaleChoosing does not destroy them with
    // the bench. The last argument is null when the merge needs a single piece of fodder.
    PopupUI::Instance()
        ->Show<PopupMerge>(ShowType::NotHide)
        ->SetData(*fuseSlot_[0]->Release(), *mainItemPos_->Release(), *mainItemAfterPos_->Release(),
                  fuseSlot_[1]->Release());
    DisbaleChoosing();
    LoadGearData();
    // This may have been the last group.
    if (!user.mEquipment->CheckAutoMerge()) SetFuseAll(false);

    // user refers to the live profile, so mGold is the new amount here: 500 before and 650 now
    // logs a refund of 150.
    if (const int refund = user.mGold - goldBefore; refund > 0) {
        LogGain(RewardId::Gold, refund, {"Refund", "gold_refund_breakdown_skilltree_merge", "refunds_gold"});
    }
}

void BlacksmithGearController::CallAutoMerge() {
    const User& user = *User::Instance();
    const int goldBefore = user.mGold;
    // A copy, so that the counts from before the merge can be subtracted from those after it.
    const Bags bagBefore = *user.mBag;
    const GearList merged = user.mEquipment->CallAutoMerge();

    PopupAutoMerge::PieceGains pieces{};
    for (int slot = 0; slot < kGearSlots; ++slot) {
        const int id = DesignPieceId(slot);
        pieces.at(slot) = user.mBag->GetNumberPiece(id) - bagBefore.GetNumberPiece(id);
    }
    PopupUI::Instance()
        ->Show<PopupAutoMerge>(ShowType::NotHide)
        ->InitData(user.mGold - goldBefore, pieces, merged);
    SetFuseAll(false);
    // OnFusedGear brings both tabs back to nothing chosen, with fresh lists.
    for (const EventKey key : {EventKey::OnFusedGear, EventKey::OnResChanged, EventKey::OnUpdateBag}) {
        EventDispatcher::Instance()->Dispatch(key);
    }
}

void BlacksmithGearController::OfferAutoMerge() {
    SetFuseAll(User::Instance()->mEquipment->CheckAutoMerge());
}

void BlacksmithGearController::SetFuseAll(bool on) {
    fuseAll_->interactable = on;
    fuseAll_->node->Get<IV_Highlight>()->SetEnabled(on);
}

}  // namespace game
