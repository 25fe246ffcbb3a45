#pragma once

#include "home/blacksmith/gear_rack.h"
#include "profile/gear/equip_item.h"

namespace game {

// A cell of the merge tab: in a list, on the bench, or as the preview of the next star.
class ItemFuseable : public SmithCell {
public:
    // The preview, which ignores taps.
    bool isNextItem = false;

    void Describe(Fields& fields) override;
    void SetData(GearPtr shown) override;

    bool IsEquip() const { return item->IsWorn(); }
    int GetGearType() const { return item->mSlot; }
    // The price of the item's next level.
    int GetGoldRequire() const { return item->GetGoldLevelUp(); }
    int GetMatRequire() const { return item->GetMaterialLevelUp(); }

private:
    void Equip();
};

// The merge tab. The player picks a main item from the lists of all slots, and then the fodder that its star
// asks for from a second list; the merge gives the main item one more star.
class BlacksmithGearController : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    // Back to choosing a main item, from fresh lists.
    void ClearItem();
    // Switches the fuse-all button on if there is a group for it to merge, and else off.
    void OfferAutoMerge();
    // Puts the item on the bench, or takes it off when it is there.
    void Pick(const GearPtr& item);

private:
    void LoadGearData();
    void Choosing(const GearPtr& item);
    void ChangeInfo(const EquipItem& next);
    void LoadDataAfter();
    void ChooseForMerge(const GearPtr& item);
    void RemoveSlot(BenchSlot& slot);
    void OnFodderChanged();
    void DisbaleChoosing();

    int FodderNeeded() const;
    // In the order of the slots.
    GearList Fodder() const;

    // The merge button.
    void CallFusingButton() { CallFusing(); }
    void CallFusing();
    void CallAutoMerge();
    void SetFuseAll(bool on);

    Ref<BenchSlot> mainItemPos_;
    Ref<BenchSlot> mainItemAfterPos_;
    List<Ref<BenchSlot>> fuseSlot_;
    // The lists of main items, and of fodder.
    Ref<GearRack> tabLst1_;
    Ref<GearRack> tabLst2_;
    Ref<ItemFuseable> itemPrefap_;
    // The placeholder of the fodder, by gear slot.
    List<Sprite> doteIcon_;
    // What the fodder has to be, by `EquipFuseConfig::Match`.
    List<Ref<Node>> ruleCaptions_;
    Ref<Button> fuseBt_;
    Ref<Button> fuseAll_;

    // The preview of the stat, and what stands in its place until an item is chosen.
    Ref<Node> chisoHolder_;
    Ref<Node> prompt_;
    Ref<Label> chiso_;
    Ref<Label> chisoBonus_;
    Ref<Image> mRankImg_;
    // By rarity band, from Uncommon on.
    List<Sprite> mRank_;
    Ref<Image> typeChiSo_;
    // By `HeroStat`.
    List<Sprite> typeCss_;

    GearPtr itemMain_;
};

}  // namespace game
