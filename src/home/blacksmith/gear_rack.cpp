/*
 * Draws lists of gear into reusable cells, and keeps bench places that hold one cell at a time.
 * Show redraws the cells a rack already has and hides the surplus; Update then makes the lacking
 * ones, a limited number per frame. A BenchSlot keeps its cell until it is replaced, cleared or
 * released.
 */
#include "home/blacksmith/gear_rack.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "profile/gear/equip_item.h"

namespace game {

namespace {

// More than the view shows at once.
constexpr int kNewCellsPerFrame = 30;

constexpr float kLandingScale = 1.2f;
constexpr float kLandingSeconds = 0.15f;

}  // namespace

void SmithCell::SetData(GearPtr shown) {
    ShowItem(std::move(shown));
    // Read from the cell's own item, because shown has been moved from.
    txtEquipedHolder->SetActive(item->IsWorn());
}

REGISTER_COMPONENT(GearRack);

void GearRack::Describe(Fields& fields) {
    REQUIRED(gearHolder_, itemPrefap_);
}

void GearRack::Update() {
    MakeSomeCells();
}

// There must be at least as many lists as holders. With 5 cells and 3 items, cells 0 to 2 are
// redrawn and 3 and 4 hidden.
void GearRack::Show(List<GearList> lists, Marker mark) {
    lists_ = std::move(lists);
    mark_ = std::move(mark);
    cells_.resize(gearHolder_.size());
    for (int holder = 0; holder < cells_.Count(); ++holder) {
        const GearList& items = lists_[holder];
        for (int i = 0; i < cells_[holder].Count(); ++i) {
            SmithCell& cell = *cells_[holder][i];
            cell.SetActive(i < items.Count());
            if (cell.IsActive()) Draw(cell, items[i]);
        }
    }
    MakeSomeCells();
}

// Needs a marker from the last Show, since it is run here without a check. Hidden cells are left
// out, as they were not redrawn.
void GearRack::Mark() {
    for (const auto& cells : cells_) {
        for (const auto& cell : cells) {
            if (cell->IsActive()) mark_(*cell);
        }
    }
}

void GearRack::ScrollToTop() {
    ScrollView& view = *node->Get<ScrollView>();
    view.velocity = {0, 0};
    view.content->SetAnchoredPosition({0, 0});
}

void GearRack::MakeSomeCells() {
    // One budget for all holders, spent in their order: a single list of 70 new items takes 30
    // now, 30 on the next call and 10 on the one after.
    int allowed = kNewCellsPerFrame;
    for (int holder = 0; holder < cells_.Count(); ++holder) {
        auto& cells = cells_[holder];
        for (; allowed > 0 && cells.Count() < lists_[holder].Count(); --allowed) {
            const GearPtr& item = lists_[holder][cells.Count()];
            Draw(*cells.emplace_back(Instantiate(*itemPrefap_, gearHolder_[holder].Get())), item);
        }
    }
}

void GearRack::Draw(SmithCell& cell, const GearPtr& item) const {
    cell.SetData(item);
    if (mark_) mark_(cell);
}

REGISTER_COMPONENT(BenchSlot);

void BenchSlot::Describe(Fields& fields) {
    REQUIRED(placeholder_, defaultSprOnSlot_, lockSpr_);
}

Ref<GearCell> BenchSlot::Hold(Ref<GearCell> cell) {
    if (cell_) cell_->node->Destroy();
    Tween::Scale(*cell->node, 1, kLandingSeconds).From(kLandingScale);
    return cell_ = cell;
}

// The slot forgets the cell, so a later Clear cannot destroy what the caller has taken.
Node* BenchSlot::Release() {
    const Ref<GearCell> cell = std::exchange(cell_, nullptr);
    return cell ? cell->node : nullptr;
}

void BenchSlot::Clear() {
    if (Node* cell = Release()) cell->Destroy();
    SetPlaceholder(defaultSprOnSlot_);
}

void BenchSlot::SetPlaceholder(Sprite picture) {
    placeholder_->sprite = picture;
    placeholder_->SetNativeSize();
}

}  // namespace game
