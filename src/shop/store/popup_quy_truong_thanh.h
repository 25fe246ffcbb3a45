#pragma once

#include "framework/ui/panel.h"

namespace game {

class SlotRewardElement;
class StoreButton;

// One cell of the growth fund; a tap claims it.
class QTT_RewardElement : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(int row, int col);
    // Nothing unless the cell is reached, unclaimed and in an unlocked column.
    void GetReward();

private:
    Ref<SlotRewardElement> slot_;
    Ref<Image> lockImg_;
    Ref<Node> overlayClaim_;
    // The glow of a cell that can be claimed.
    Ref<Node> fx_;

    int row_ = 0;
    int col_ = 0;
};

// An account level of the growth fund, and its three cells.
class GrowthRow : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(int row);
    void InitImgUnlock(int row);

private:
    Ref<Label> lv_;
    // Grey until the level is reached.
    List<Ref<Image>> imgUnlock_;
    List<Ref<QTT_RewardElement>> cells_;
};

// The growth fund: rewards for account levels, in a free column and two that the store's packs unlock.
class PopupQuyTruongThanh : public Panel {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnCloseClick() override;

    // 0 is the mini pack, 1 the big one.
    void OnBuyClick(int index);

private:
    void ChangeHeight();
    // Each level's marker is grey until the account reaches it.
    void InitImgUnlock();
    void InitData();

    List<Ref<GrowthRow>> rows_;
    List<Ref<StoreButton>> mBtPrices_;
    // Each stands in for its button once the pack is bought.
    List<Ref<Node>> boughtMarks_;
    Ref<Node> mRtBot_;
};

}  // namespace game
