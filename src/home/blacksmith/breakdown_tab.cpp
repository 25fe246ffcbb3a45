/*
 * Lets the player choose one item, shows what breaking it down would give, and carries the
 * breakdown out. A tap on a list cell reaches BreakdownController::Pick, which puts the item on
 * the bench and fills the result slots from GetInfoBreak. List, bench and result cells share one
 * class; a result differs in holding no item. After a breakdown the fused-gear event brings the
 * tab back to nothing chosen, through the listener added in Awake.
 */
#include "home/blacksmith/breakdown_tab.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/ui/menu.h"
#include "home/blacksmith/smith_popups.h"
#include "profile/gear/equipment.h"
#include "profile/user.h"

namespace game {

namespace {

// Indices into slots_, so the slots on the component must be in this order.
enum ResultSlot { kItemSlot, kGoldSlot, kMaterialSlot, kPieceSlot };

constexpr Vec2 kPieceIconSize{180, 180};
constexpr Vec2 kPieceIconAt{0, 5};

}  // namespace

REGISTER_COMPONENT(ItemBreakable);

void ItemBreakable::Describe(Fields& fields) {
    SmithCell::Describe(fields);
    HANDLER(Equip);
}

void ItemBreakable::SetDataAfterBroken(const EquipItem& broken) {
    ShowItem(std::make_shared<EquipItem>(broken.mIdCfg, broken.GetStarBreakDown()));
    // ShowItem has set the item, and Equip acts on a cell that has one; with it unset, the cell
    // ignores taps.
    item = nullptr;
}

void ItemBreakable::SetDataGold(Sprite picture, int amount) {
    ShowPicture(picture, "x" + GameHelper::CvInt2String(amount));
}

void ItemBreakable::SetDataBanve(const EquipItem& broken, Sprite picture, int amount) {
    ShowPicture(picture, fmt::format("x{}", amount), broken.GetIdxRarity());
}

void ItemBreakable::Equip() {
    if (item) node->GetInParent<BreakdownController>()->Pick(item);
}

REGISTER_COMPONENT(BreakdownController);

void BreakdownController::Describe(Fields& fields) {
    REQUIRED(rack_, mainItemPos_, slots_, itemPrefap_, btBreakdown_, gold_, doteIcons_, banve_);
    HANDLER(CallBreakdown);
}

void BreakdownController::Awake() {
    EventDispatcher::Instance()->AddListener(EventKey::OnFusedGear, this,
                                             &BreakdownController::ReloadingInventory);
}

void BreakdownController::OnEnable() {
    btBreakdown_->interactable = false;
}

void BreakdownController::ReloadingInventory() {
    ClearingItem();
    List<GearList> lists;
    for (int slot = 0; slot < kGearSlots; ++slot) {
        lists.push_back(User::Instance()->mEquipment->GetListBreakDown(slot));
    }
    rack_->Show(std::move(lists), [this](SmithCell& cell) {
        cell.tickImg->SetActive(cell.item == itemMain_);
        // With nothing chosen no cell is locked; with one chosen, the others are.
        cell.lockImg->SetActive(itemMain_ && cell.item != itemMain_);
    });
}

// A tap on some other item while one is chosen changes nothing; the chosen one has to be let go
// first.
void BreakdownController::Pick(const GearPtr& item) {
    if (!itemMain_) {
        Choose(item);
    } else if (item == itemMain_) {
        ClearingItem();
    }
    rack_->Mark();
}

void BreakdownController::Choose(const GearPtr& item) {
    itemMain_ = item;
    mainItemPos_->Put(*itemPrefap_).SetData(item);
    VisualizeItem();
}

void BreakdownController::VisualizeItem() {
    btBreakdown_->interactable = true;
    const EquipItem& item = *itemMain_;
    const EquipItem::BreakInfo info = item.GetInfoBreak();
    // Null, with the slot locked, where there is nothing of that kind.
    const auto preview = [this](ResultSlot slot, int amount) -> ItemBreakable* {
        if (amount != EquipItem::BreakInfo::kNothing) return &slots_[slot]->Put(*itemPrefap_);
        slots_[slot]->Lock();
        return nullptr;
    };

    slots_[kItemSlot]->Put(*itemPrefap_).SetDataAfterBroken(item);
    if (ItemBreakable* cell = preview(kGoldSlot, info.gold)) cell->SetDataGold(gold_, info.gold);
    if (ItemBreakable* cell = preview(kMaterialSlot, info.materials)) {
        cell->SetDataBanve(item, doteIcons_[item.mSlot], info.materials);
    }
    if (ItemBreakable* cell = preview(kPieceSlot, info.pieces)) {
        cell->SetDataGold(banve_[item.mSlot], info.pieces);
        cell->icon->node->SetSize(kPieceIconSize);
        cell->icon->node->SetLocalPosition(kPieceIconAt);
    }
}

// Clear also brings back the usual placeholder, which undoes the locks that VisualizeItem put on
// slots with nothing to give.
void BreakdownController::ClearingItem() {
    itemMain_ = nullptr;
    mainItemPos_->Clear();
    for (const auto& slot : slots_) {
        slot->Clear();
    }
}

void BreakdownController::CallBreakdown() {
    // Letting go of an item leaves the button enabled, so a press can come with nothing chosen.
    if (!itemMain_) return;
    List<Ref<Node>> previews;
    for (const auto& slot : slots_) {
        if (slot->Held()) previews.push_back(slot->Held()->node);
    }
    // The popup copies the previews at once, so it has to get them before the event below empties
    // the slots.
    PopupUI::Instance()->Show<PopupRewardBreak>(ShowType::NotHide)->IntiData(previews);
    itemMain_->CallBreakDown();
    btBreakdown_->interactable = false;
    // This tab listens too, and starts afresh.
    EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
}

}  // namespace game
