/*
 * Shows the owned gear as strips of pooled cells, one for each slot and a last one for common
 * materials, along with the cells of what is worn. The profile's equipment is the source: changing
 * what is worn sets the mUsing flags there, and the cells are then filled from it again. A tap
 * records the item and opens its details; Equipping and the level-ups act on that recorded item,
 * so ShowPopupEquip must have run before them. Quick equip and unequip all go through the whole
 * inventory and save at once.
 */
#include "home/gear/gear_equip_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"
#include "home/character/tab_bar.h"
#include "home/gear/gear_popups.h"
#include "home/main/main_menu_controller.h"
#include "profile/gear/equip_item.h"
#include "profile/gear/equipment.h"
#include "profile/progress/data_config.h"
#include "profile/user.h"

namespace game {

namespace {

using LevelUpCheck = EquipItem::LevelUpCheck;

// In the order of `LevelUpCheck`.
constexpr std::array kLevelUpRefusals{TextUtils::STREE_NOTENOUGHGOLD, TextUtils::GEAR_NOTENOUGHPIECE,
                                      TextUtils::GEAR_LEVELUPFAIL, TextUtils::STREE_ISMAXLEVEL};

Equipment& Inventory() {
    return *User::Instance()->mEquipment;
}

// One item at most.
GearList WornIn(int slot) {
    GearList worn = Inventory().GetListUsing();
    // Filters a local list, so the inventory itself loses nothing.
    worn.RemoveIf([slot](const GearPtr& item) { return item->mSlot != slot; });
    return worn;
}

}  // namespace

REGISTER_COMPONENT(ItemEquipable);

void ItemEquipable::Describe(Fields& fields) {
    GearCell::Describe(fields);
    HANDLER(CallPopupInfo);
}

void ItemEquipable::OnEnable() {
    // A pooled cell can be enabled before it has an item. One that has an item checks again, as
    // the means to raise it may have changed while it was hidden.
    if (item) ShowUpgradeArrow();
}

void ItemEquipable::SetData(GearPtr shown, GearEquipManager& manager) {
    manager_ = &manager;
    ShowItem(std::move(shown));
    ShowUpgradeArrow();
}

void ItemEquipable::CallPopupInfo() {
    if (!item->IsCommonMaterial()) manager_->ShowPopupEquip(*this);
}

void ItemEquipable::ShowUpgradeArrow() {
    // An item that is not worn gets no arrow, even if it could be raised.
    dirCanUpgrade->SetActive(item->IsWorn() && item->CheckAvaiableLevelUp() == LevelUpCheck::Allowed);
}

REGISTER_COMPONENT(GearEquipManager);

void GearEquipManager::Describe(Fields& fields) {
    REQUIRED(slots_, gearHolder_, weaponCurrent_, btbs_, infoTong_);
    HANDLER(QuickEquip);
    HANDLER(UnEquipAll);
}

void GearEquipManager::Start() {
    ReloadingInventory();
    EventDispatcher::Instance()->AddListener(EventKey::OnFusedGear, this,
                                             &GearEquipManager::ReloadingInventory);
}

void GearEquipManager::ReloadingInventory() {
    for (int slot = 0; slot < kGearSlots; ++slot) {
        SortingGears(slot);
    }
    LoadDoteData();
    LoadingGearPosition();
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
}

void GearEquipManager::SortingGears(int slot) {
    Fill(*gearHolder_[slot], gearLists_.at(slot), Inventory().GetListSlotWithSort(slot));
}

void GearEquipManager::LoadDoteData() {
    // Uses the last holder and list, which come after those of the slots.
    Fill(*gearHolder_.back(), gearLists_.back(), Inventory().GetListCommonMaterial());
}

void GearEquipManager::LoadingGearPosition() {
    for (int slot = 0; slot < kGearSlots; ++slot) {
        Fill(*slots_[slot], worn_.at(slot), WornIn(slot));
    }
    UpdateWeaponIcon();
}

void GearEquipManager::UpdateWeaponIcon() {
    const Cells& weapons = worn_[ToInt(DataConfig::Equip_Slot::Weapon)];
    weaponCurrent_->SetActive(!weapons.empty());
    // With no weapon worn there is no front cell to read.
    if (weapons.empty()) return;
    const ItemEquipable& weapon = *weapons.front();
    const bool isGloves = weapon.item->mIdCfg == ToInt(TypeGearAccessory::BoxingGloves);
    weaponCurrent_->sprite = isGloves ? btbs_ : weapon.icon->sprite;
    weaponCurrent_->SetNativeSize();
}

// The cells in place are drawn anew; only the difference in number comes from the pool or goes back to it.
void GearEquipManager::Fill(Node& holder, Cells& cells, const GearList& items) {
    MainMenuController& pool = *MainMenuController::Instance();
    // The surplus comes off the end: with five cells and three items, two go back and the first
    // three are redrawn.
    while (cells.Count() > items.Count()) {
        pool.EnqueItem(*cells.back());
        cells.pop_back();
    }
    while (cells.Count() < items.Count()) {
        Node& cell = *cells.emplace_back(pool.GetItemEquipable())->node;
        cell.SetParent(&holder);
        // A pooled cell may still have its position from the holder it last served.
        cell.SetAnchoredPosition({0, 0});
    }
    for (int i = 0; i < items.Count(); ++i) {
        cells[i]->SetData(items[i], *this);
    }
}

void GearEquipManager::ShowPopupEquip(const ItemEquipable& cell) {
    // Kept apart from the cell, which a later fill may give to another item.
    itemCurrent_ = cell.item;
    popInfo_ = PopupUI::Instance()->Show<PopupItemCanEquip>(ShowType::NotHide);
    popInfo_->manager = this;
    popInfo_->SetDataAndShow(itemCurrent_);
}

void GearEquipManager::Equipping() {
    const int slot = itemCurrent_->mSlot;
    // Read before the loop clears the flags, or a worn item would count as unworn and go straight
    // back on. Choosing A while A is worn takes it off; choosing B clears A and sets B.
    const bool putOn = !itemCurrent_->IsWorn();
    for (const GearPtr& worn : WornIn(slot)) {
        worn->mUsing = 0;
    }
    itemCurrent_->mUsing = putOn ? 1 : 0;
    SortingGears(slot);
    LoadingGearPosition();
    popInfo_->Close();
    infoTong_->UpdateTongChiSo();
}

void GearEquipManager::LevelUp(const Action& ac) {
    TryLevelUp(&EquipItem::CallLevelUp, ac);
}

void GearEquipManager::LevelUpMax(const Action& ac) {
    TryLevelUp(&EquipItem::CallLevelUpMax, ac);
}

void GearEquipManager::TryLevelUp(void (EquipItem::*raise)(), const Action& ac) {
    EquipItem& item = *itemCurrent_;
    const LevelUpCheck check = item.CheckAvaiableLevelUp();
    // The check's value picks the refusal text, and at() throws for a value outside the table. A
    // refusal raises nothing and does not call ac.
    if (check != LevelUpCheck::Allowed) return DialogToast::Ins->ShowToast(kLevelUpRefusals.at(ToInt(check)));
    (item.*raise)();

    // The strip is sorted again only when the details close.
    for (const auto& cell : item.IsWorn() ? worn_.at(item.mSlot) : gearLists_.at(item.mSlot)) {
        // The match is on the item itself, so another of the same kind keeps its own text.
        if (cell->item == itemCurrent_) cell->lvtxt->text = GearCell::LevelText(item);
    }
    popInfo_->OverData();
    if (ac) ac();
}

void GearEquipManager::QuickEquip() {
    WearOnly(Inventory().GetListQuickEquip());
}

void GearEquipManager::UnEquipAll() {
    WearOnly({});
}

void GearEquipManager::WearOnly(const GearList& items) {
    for (const GearPtr& item : Inventory().mLsItem) {
        // Every item is written, so anything worn but not listed comes off; an empty list takes
        // off everything.
        item->mUsing = items.Contains(item) ? 1 : 0;
    }
    // Has to follow the loop, since both the strips and the worn cells are filled from the new
    // flags.
    ReloadingInventory();
    infoTong_->UpdateTongChiSo();
    User::Instance()->SaveData();
}

}  // namespace game
