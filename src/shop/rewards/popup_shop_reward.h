#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/popup_base.h"
#include "profile/progress/data_assets.h"

namespace game {

// One thing out of a chest, with its name.
class SlotRewardShopElement : public Component {
public:
    void Describe(Fields& fields) override;

    // An amount of 0 is not shown; `ss` adds the badge of S gear.
    void SetData(Sprite icon, int amount, Sprite frame, const std::string& name, bool ss);

private:
    Ref<Image> icon_;
    Ref<Label> countTxt_;
    Ref<Image> bg_;
    Ref<Label> nameTxt_;
    Ref<Node> iconS_;
};

// Opens a chest and shows what was in it; a tap closes it. The contents have been granted already, and count
// for no goal.
class PopupShopReward : public PopupBase {
public:
    enum class Chest { Silver, Gold };

    PopupShopReward() : PopupBase(CloseOn::Tap) {}

    void Describe(Fields& fields) override;
    void OnCloseClick() override { Close(); }

    void InitDataGear(const GearList& items, Chest chest);
    // Hero pieces, out of the gold chest.
    void InitDataHero(const List<Reward>& pieces);

private:
    void OpenChest(Chest chest);
    Routine PlayChest(Ref<Skeleton> chest);
    Routine ShowGear(GearList items);
    Routine ShowPieces(List<Reward> pieces);
    SlotRewardShopElement& AddSlot();

    Ref<SlotRewardShopElement> slot_;
    Ref<Node> list1Holder_;
    Ref<Node> list2Holder_;
    Ref<Label> tapTxt_;
    // The silver and the gold chest.
    Ref<Skeleton> ruong_;
    Ref<Skeleton> ruongVang_;
    Asset<DataGearsIcon> dataGears_;
    Asset<DataBagPiece> dataBagPiece_;

    List<Ref<Node>> slots_;
    Tween blink_;
};

}  // namespace game
