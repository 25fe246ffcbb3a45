/*
 * Shares drags between nested scroll views and works out positions that bring a child into view.
 * SharedDragScroll asks its subclass once, at the beginning of a drag, whose it is, and sends the
 * rest of that drag the same way. The snapping helpers rebuild the layout first and then read
 * positions from it.
 */
#include "framework/ui/scroll_helpers.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "home/chapters/chapter_element.h"
#include "home/chapters/popup_chapter_select.h"

namespace game {

namespace {

// Summed from local values, because a popup that is opening has no world scale to divide by.
Vec2 PositionIn(const Node& ancestor, const Node& node) {
    // Climbs from the node up to, but not including, the ancestor. A node at y -30 in a parent at
    // y 100 with scale 2 ends at 100 - 60 = 40.
    Vec2 position{0, 0};
    for (const Node* inner = &node; inner && inner != &ancestor; inner = inner->Parent().Get()) {
        position = inner->LocalPosition() + position * inner->Scale();
    }
    return position;
}

}  // namespace

REGISTER_COMPONENT(InnerScrollRect);
REGISTER_COMPONENT(ScrollRectNested);

void SharedDragScroll::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both views prepare for the drag.
    if (parent_) parent_->OnPotentialDrag(event);
    ScrollView::OnPotentialDrag(event);
}

void SharedDragScroll::OnBeginDrag(const PointerEvent& event) {
    // Kept until the next drag begins, so a finger that turns midway cannot leave one view with a
    // beginning and no end. A drag that goes to an absent parent is dropped.
    routeToParent_ = IsParentsDrag({std::abs(event.delta.x), std::abs(event.delta.y)});
    if (!routeToParent_) return ScrollView::OnBeginDrag(event);
    if (parent_) parent_->OnBeginDrag(event);
}

void SharedDragScroll::OnDrag(const PointerEvent& event) {
    if (!routeToParent_) return ScrollView::OnDrag(event);
    if (parent_) parent_->OnDrag(event);
}

void SharedDragScroll::OnEndDrag(const PointerEvent& event) {
    if (!routeToParent_) return ScrollView::OnEndDrag(event);
    if (parent_) parent_->OnEndDrag(event);
}

void InnerScrollRect::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Add("mParentSrv", parent_, true);
}

bool InnerScrollRect::IsParentsDrag(Vec2 reach) const {
    return reach.y > reach.x;
}

void ScrollRectNested::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields.Add("parentScrollRect", parent_);
}

void ScrollRectNested::OnPotentialDrag(const PointerEvent& event) {
    SharedDragScroll::OnPotentialDrag(event);
    // Selects at the touch, before any drag. A card must stand below a PopupChapterSelect, which
    // is used without a test.
    if (const auto card = node->GetInParent<ChapterElement>())
        node->GetInParent<PopupChapterSelect>()->SelectThis(*card, card->canAction);
}

bool ScrollRectNested::IsParentsDrag(Vec2 reach) const {
    // A horizontal-only list gives up a reach of (2, 5) but keeps (5, 2) and a tie; a list that
    // scrolls both ways keeps everything.
    return (!horizontal && reach.x > reach.y) || (!vertical && reach.x < reach.y);
}

void ScrollRectExtensions::SnapTo(ScrollView& scroller, const Node& child) {
    Layout::Rebuild(*scroller.node);
    // Both heights are measured from the scroller, so their difference is the child's offset
    // within the content: 50 and -250 move the content to 300.
    const float contentY = PositionIn(*scroller.node, *scroller.content).y;
    const float childY = scroller.vertical ? PositionIn(*scroller.node, child).y : 0;
    scroller.content->SetAnchoredPosition({0, contentY - childY});
}

// Returns the position without moving the content. The child should be a direct child of the
// content, since only its local position is read.
Vec2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(ScrollView& scroller, const Node& child) {
    Layout::Rebuild(*scroller.node);
    // The view is its own viewport, which therefore stands at the origin.
    return -child.LocalPosition();
}

}  // namespace game
