#pragma once

#include "home/gear/gear_cell.h"

namespace game {

class BagVisualController;
class GearEquipManager;
class PopupItemCanEquip;

// A cell of the equipment tab. A tap on real gear opens its details.
class ItemEquipable : public GearCell {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void SetData(GearPtr shown, GearEquipManager& manager);

private:
    void CallPopupInfo();
    void ShowUpgradeArrow();

    Ref<GearEquipManager> manager_;
};

// The equipment tab: the worn items around the hero, and below them a strip of spare items for each slot and
// one of common materials. It is only a view of the profile; its cells are lent by the home scene's pool.
class GearEquipManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void ReloadingInventory();
    void ShowPopupEquip(const ItemEquipable& cell);

    // These act on the item whose details are open. `Equipping` puts it on, or takes it off when it is worn.
    void Equipping();
    // `ac` runs when a level was gained; a refusal is a toast.
    void LevelUp(const Action& ac);
    void LevelUpMax(const Action& ac);

    // Wears the strongest item of every slot.
    void QuickEquip();
    void UnEquipAll();

private:
    using Cells = List<Ref<ItemEquipable>>;

    void SortingGears(int slot);
    void LoadDoteData();
    void LoadingGearPosition();
    void UpdateWeaponIcon();
    void Fill(Node& holder, Cells& cells, const GearList& items);

    void WearOnly(const GearList& items);
    void TryLevelUp(void (EquipItem::*raise)(), const Action& ac);

    // By slot; `gearHolder` ends with the strip of the materials.
    List<Ref<Node>> slots_;
    List<Ref<Node>> gearHolder_;
    Ref<Image> weaponCurrent_;
    // The boxing gloves as the hero wears them.
    Sprite btbs_;
    Ref<BagVisualController> infoTong_;

    std::array<Cells, kGearSlots> worn_;
    std::array<Cells, kGearSlots + 1> gearLists_;
    // The item and not its cell, which a rebuild may give to another.
    GearPtr itemCurrent_;
    Ref<PopupItemCanEquip> popInfo_;
};

}  // namespace game
