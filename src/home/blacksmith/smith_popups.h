#pragma once

#include "framework/ui/popup_base.h"
#include "profile/gear/gear_types.h"

// What the blacksmith shows after its work, which is done and saved by then.
namespace game {

class GearCell;
struct DataBagPiece;

// The forging of one merge, over the bench; `PopupOneItem` follows it.
class PopupMerge : public Panel {
public:
    void Describe(Fields& fields) override;

    // Takes these cells over from where they stand. `after` is the result; `right` is null when the merge
    // has one fodder item.
    void SetData(Node& left, Node& main, Node& after, Node* right);

private:
    void Take(Node& cell, Node& anchor, Node& fx) const;
    void Visualize2(Node& anchor, Node& fodder) const;
    Routine StartFx(Ref<Node> after);

    Ref<Node> mLeft_;
    Ref<Node> mRight_;
    Ref<Node> mMain_;
    Ref<Node> fxLeft_;
    Ref<Node> fxRight_;
    Ref<Node> fxMain_;
    // Seconds.
    float mergetTime_ = 2;
};

// The outcome of fuse-all: what was refunded, without amounts, and then every item that gained a star.
class PopupAutoMerge : public Panel {
public:
    // Design pieces, by gear slot.
    using PieceGains = std::array<int, kGearSlots>;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnCloseClick() override;

    void InitData(int gold, const PieceGains& pieces, const GearList& merged);

private:
    using Entry = std::function<void(GearCell&)>;

    void ClearPop();
    void FitView(int entries);
    Routine CallFx(List<Entry> entries);

    Ref<ScrollView> view_;
    Ref<Node> itemHolder_;
    Ref<GearCell> itemElement_;
    Asset<DataBagPiece> dataBagPiece_;
    Sprite gold_;
    // Any more have to be scrolled to.
    float mostRows_ = 1;
};

// What a breakdown gave back.
class PopupRewardBreak : public PopupBase {
public:
    PopupRewardBreak() : PopupBase(CloseOn::Tap) {}

    void Describe(Fields& fields) override;
    void OnCloseClick() override;

    // Shows copies of these cells.
    void IntiData(const List<Ref<Node>>& previews);

private:
    Routine CallVisualize(List<Ref<Node>> entries);

    Ref<Node> rewardHolder_;
};

}  // namespace game
