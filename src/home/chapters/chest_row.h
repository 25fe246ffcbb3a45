#pragma once

#include "home/chapters/status_chest.h"

// The campaign's chests on the battle tab, five at a time.
namespace game {

// One chest: a tap claims it, or shows what it holds while it is locked.
class ChestSlotElement : public StatusChest {
public:
    void Describe(Fields& fields) override;

    // `index` is the chest's place in `ChestChapter::mLsItem`.
    void SetData(int index);
    ClaimStatus Status() const;

private:
    void Reward();
    void Redraw();

    Ref<Label> chapState_;
    Ref<Image> iconReward_;
    Ref<Label> mTxtCount_;
    // In the order of a map's three chests.
    List<Sprite> rewardIcons_;

    int index_ = 0;
};

// The row, with a bar that reaches as far as the chests that have been earned.
class ChestProgressController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Turns the page once all its chests are claimed.
    void OnChestClaimed();

private:
    void ReloadingChest();

    List<Ref<ChestSlotElement>> chestSlots_;
    Ref<Image> barFill_;
    // The bar's fill for one to five earned chests.
    List<float> mVluePro_;
};

}  // namespace game
