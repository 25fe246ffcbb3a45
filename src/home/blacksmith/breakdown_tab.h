#pragma once

#include "home/blacksmith/gear_rack.h"

namespace game {

// A cell of the breakdown tab: in a list, on the bench, or as one of the results.
class ItemBreakable : public SmithCell {
public:
    void Describe(Fields& fields) override;

    // These make it a result, which ignores taps.
    void SetDataAfterBroken(const EquipItem& broken);
    void SetDataGold(Sprite picture, int amount);
    void SetDataBanve(const EquipItem& broken, Sprite picture, int amount);

private:
    void Equip();
};

// The breakdown tab. It previews what the chosen item gives back for its levels and for its stars within its
// rarity band, and then takes them off.
class BreakdownController : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    // Nothing chosen, and fresh lists.
    void ReloadingInventory();
    // Chooses the item when none is chosen, and lets go of it when it is the chosen one.
    void Pick(const GearPtr& item);

private:
    void Choose(const GearPtr& item);
    void VisualizeItem();
    void ClearingItem();
    void CallBreakdown();

    Ref<GearRack> rack_;
    Ref<BenchSlot> mainItemPos_;
    // The item as it will be, gold, common materials and design pieces.
    List<Ref<BenchSlot>> slots_;
    Ref<ItemBreakable> itemPrefap_;
    Ref<Button> btBreakdown_;
    Sprite gold_;
    // By gear slot: its common material, and its design piece.
    List<Sprite> doteIcons_;
    List<Sprite> banve_;

    GearPtr itemMain_;
};

}  // namespace game
