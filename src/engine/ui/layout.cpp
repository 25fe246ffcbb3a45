/*
 * Sizes and places nodes from the inside out, so that a parent is measured after what it holds.
 * Once a frame, `LayOutUi` fits the labels, arranges the layouts, and then lets the scroll views
 * glide over content of its new size; `Rebuild` does the first two for one subtree at once. Rows,
 * columns and grids all measure their block of children, let `PlaceBlock` resize the node and
 * place the block, and then set the children's centres in it.
 */
#include "engine/ui/layout.h"

#include "engine/core/log.h"
#include "engine/frame_steps.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Smaller changes are rounding; making them would mark whole subtrees as moved in every frame.
constexpr float kTolerance = 0.005f;

std::vector<Node*> PlacedChildren(const Node& parent) {
    std::vector<Node*> children;
    children.reserve(parent.ChildCount());
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (child.IsActive() && !child.IsDying()) children.push_back(&child);
    }
    return children;
}

// The child's pivot makes no difference: a child whose own rectangle runs from 0 to 100 is put 50
// to the left of `center`.
void PutCenterAt(Node& child, Vec2 center) {
    const Vec2 position = center - child.LocalRect().Center();
    if (Distance(position, child.LocalPosition()) > kTolerance) child.SetLocalPosition(position);
}

void Resize(Node& node, Vec2 size) {
    if (Distance(size, node.Size()) > kTolerance) node.SetSize(size);
}

// Three items of 100 with a spacing of 10 take 3 * 110 - 10 = 320.
float SpanOf(int count, float item, float spacing) {
    return count > 0 ? count * (item + spacing) - spacing : 0;
}

int DepthOf(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(FitLabel);

void Layout::Describe(Fields& fields) {
    OPTIONAL(spacing, padding, align, fitWidth, fitHeight);
}

void Layout::Rebuild(Node& root) {
    for (Node* child : PlacedChildren(root)) {
        Rebuild(*child);
    }
    // The label goes before the layout, because the layout aligns its block in the width that the
    // label may just have changed.
    if (auto* fit = root.TryGet<FitLabel>(); fit && fit->IsEnabled()) fit->Fit();
    if (auto* layout = root.TryGet<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
}

Rect Layout::PlaceBlock(Vec2 size) {
    const Vec2 padded = size + padding * 2.f;
    Resize(*node, {fitWidth ? padded.x : node->Size().x, fitHeight ? padded.y : node->Size().y});
    // Read after the resize, since the block stands in the new rectangle. On an axis that is not
    // fitted, a block of 320 with a padding of 10 in a node of 500 has 160 to spare and, centred,
    // begins 90 from the left.
    const Rect rect = node->LocalRect();
    const Vec2 corner = rect.min + padding + (rect.Size() - padded) * AlignPoint(align);
    return {corner, corner + size};
}

void Layout::ArrangeInLine(int axis) {
    const int across = 1 - axis;
    const std::vector<Node*> children = PlacedChildren(*node);
    Vec2 size{0, 0};
    for (const Node* child : children) {
        size[axis] += child->Size()[axis] + (child == children.front() ? 0 : spacing[axis]);
        size[across] = std::max(size[across], child->Size()[across]);
    }
    const Rect block = PlaceBlock(size);
    const float direction = axis == 0 ? 1 : -1;
    // Children 100 and 50 wide, 10 apart, get their centres 50 and 135 from the block's left.
    float edge = axis == 0 ? block.min.x : block.max.y;
    for (Node* child : children) {
        const Vec2 own = child->Size();
        Vec2 center = block.min + (size - own) * AlignPoint(align) + own * 0.5f;
        center[axis] = edge + direction * own[axis] / 2;
        PutCenterAt(*child, center);
        edge += direction * (own[axis] + spacing[axis]);
    }
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    OPTIONAL(cell, columns);
}

void GridLayout::Arrange() {
    const std::vector<Node*> children = PlacedChildren(*node);
    const int count = static_cast<int>(children.size());
    const Vec2 step = cell + spacing;
    // A row of n cells has n - 1 spacings, so one is added before dividing by the step: 320 + 10
    // holds three cells of 100 that stand 10 apart. The tolerance keeps rounding from losing the
    // last.
    const float room = node->Size().x - 2 * padding.x + spacing.x + kTolerance;
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(room / std::max(step.x, 1.f)));
    const int rows = (count + perRow - 1) / perRow;
    const Rect block =
        PlaceBlock({SpanOf(std::min(perRow, count), cell.x, spacing.x), SpanOf(rows, cell.y, spacing.y)});
    const Vec2 first{block.min.x + cell.x / 2, block.max.y - cell.y / 2};
    for (int i = 0; i < count; ++i) {
        // With three in a row, child 4 stands one step right of the first and one step down.
        PutCenterAt(*children[i], first + step * Vec2(i % perRow, -(i / perRow)));
    }
}

void FitLabel::Fit() {
    const auto* label = node->TryGet<Label>();
    if (!label) return;
    Resize(*node, {label->PreferredSize().x, node->Size().y});
}

void frame::LayOutUi() {
    for (const auto& fit : FindAll<FitLabel>()) {
        if (fit->IsRunning()) Log::Guarded([&] { fit->Fit(); });
    }
    // The deepest first: a layout needs the sizes of those inside it.
    std::vector<std::pair<int, Layout*>> layouts;
    for (const auto& layout : FindAll<Layout>()) {
        if (layout->IsRunning()) layouts.emplace_back(DepthOf(*layout->node), layout.Get());
    }
    std::ranges::stable_sort(layouts, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, layout] : layouts) {
        layout->Arrange();
    }
    for (const auto& view : FindAll<ScrollView>()) {
        if (view && view->IsRunning()) Log::Guarded([&] { view->Glide(); });
    }
}

}  // namespace engine
