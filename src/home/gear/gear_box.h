#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/panel.h"
#include "profile/gear/gear_types.h"

namespace game {

class GearCell;
struct DailyDesign;
struct DailyGear;
struct DataSlotReward;

// One offer of the gear box. A tap asks for confirmation.
class BoxRandomEquipment : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(const DailyGear& offer);
    void InitData(const DailyDesign& offer);

private:
    void ShowPrice(int price, int discount, Sprite currency);
    void OnClickBuy() { confirm_(); }

    Ref<GearCell> cell_;
    Ref<Label> txtDiscount_;
    Ref<Label> txtPrice_;
    Ref<Image> iconRes_;
    Sprite sGold_;
    Sprite sRuby_;
    Asset<DataSlotReward> DATA_DESIGN_;

    Action confirm_;
};

// The shop in a box found in battle: three gear items for rubies and three bundles of design pieces for gold.
// The battle waits until it is closed, or until the reward of a purchase is.
class PopupBoxRandomEquipment : public Panel {
public:
    void Describe(Fields& fields) override;
    // Not `Show`, which also runs when a confirmation above it closes.
    void OnEnable() override { InitData(); }
    void OnCloseClick() override;

private:
    // Draws new offers.
    void InitData();
    void DealCards();
    void OnRefresh();
    int RedrawPrice() const;

    List<Ref<BoxRandomEquipment>> boxGears_;
    List<Ref<BoxRandomEquipment>> boxDesigns_;
    Ref<Label> txtGold_;
    Ref<Label> txtRuby_;
    Ref<Node> iconAds_;
    // Its parent also holds the ruby beside it.
    Ref<Label> txtPrice_;

    // The first redraw of a battle costs a video; the draws since then raise the price of the next.
    bool usedAds_ = false;
    int count_ = 0;
    // While it runs, a further tap on the redraw is the second of a double tap.
    Tween redrawRest_;
};

}  // namespace game
