#pragma once

#include "engine/scene/scene.h"
#include "home/gear/gear_cell.h"

// What the blacksmith's two tabs are made of.
namespace game {

// A cell that also says whether its item is worn.
class SmithCell : public GearCell {
public:
    virtual void SetData(GearPtr shown);
};

// Lists of gear in the scroll view on its node. Cells are kept and drawn anew; those that are lacking are
// made over several frames, from the top down, so that a large inventory opens at once.
class GearRack : public Component {
public:
    // Switches a cell's lock and tick.
    using Marker = std::function<void(SmithCell&)>;

    void Describe(Fields& fields) override;
    void Update() override;

    // One list for each holder.
    void Show(List<GearList> lists, Marker mark = {});
    // Runs the marker again.
    void Mark();
    void ScrollToTop();

private:
    void MakeSomeCells();
    void Draw(SmithCell& cell, const GearPtr& item) const;

    List<Ref<Node>> gearHolder_;
    Ref<SmithCell> itemPrefap_;

    List<GearList> lists_;
    // By holder; those beyond the end of its list are hidden.
    List<List<Ref<SmithCell>>> cells_;
    Marker mark_;
};

// A place on the bench, which shows a placeholder until a cell is put on it.
class BenchSlot : public Component {
public:
    void Describe(Fields& fields) override;

    // A new cell in place of the one that is there.
    template <class Cell>
    Cell& Put(const Cell& original) {
        return *Hold(Instantiate(original, node)).template As<Cell>();
    }
    // Unset while the slot is empty.
    Ref<GearCell> Held() const { return cell_; }
    // Empties the slot and leaves the cell to the caller; null when it was empty.
    Node* Release();
    // Destroys the cell, and shows the usual placeholder.
    void Clear();
    void SetPlaceholder(Sprite picture);
    // The placeholder of a slot that this item does not use.
    void Lock() { SetPlaceholder(lockSpr_); }

private:
    Ref<GearCell> Hold(Ref<GearCell> cell);

    Ref<Image> placeholder_;
    Sprite defaultSprOnSlot_;
    Sprite lockSpr_;

    Ref<GearCell> cell_;
};

}  // namespace game
