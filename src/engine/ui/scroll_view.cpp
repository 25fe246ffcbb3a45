/*
 * Moves `content` by its anchored position, between the ends that `Travel` works out afresh from
 * the current sizes. During a drag, `OnDrag` places the content and `Glide`, run once a frame,
 * only measures its speed. After the release, `Glide` carries it on at that speed and draws it
 * back from beyond an end. The wheel and `SetNormalizedPosition` put it straight in its place and
 * stop the glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Shares for one frame: of the speed kept when gliding and when past an end, of the way back from there, and
// of the finger's speed taken over.
constexpr float kGlideKept = 0.96f;
constexpr float kOvershootKept = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kFingerShare = 0.4f;
// Pixels a second.
constexpr float kRestSpeed = 5;
constexpr float kPixelsPerNotch = 140;

// The further the finger pulls past an end, the less the content follows.
float RubberBand(float pulled, float viewSize) {
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 400 moves the content by 50 * 400 / 450, about 44.
    const float eased = pulled * 0.5f;
    return eased * viewSize / (viewSize + std::abs(eased));
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    REQUIRED(content);
    OPTIONAL(horizontal, vertical);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {0, 0};
}

Rect ScrollView::Travel() const {
    // Through the local values, because a popup that is opening has no world scale to divide by.
    Rect held = content->LocalRect();
    for (const Node* inner = content.Get(); inner && inner != node; inner = inner->Parent().Get()) {
        held = Transform{{inner->Scale().x, 0}, {0, inner->Scale().y}, inner->LocalPosition()}.Bounds(held);
    }
    const Rect view = node->LocalRect();
    // How far the content can move each way. A view from 0 to 400 with content from 0 to 1000
    // gives -600, where the top shows, to 0, where the bottom shows.
    Rect travel{view.max - held.max, view.min - held.min};
    for (int axis : {0, 1}) {
        if (travel.min[axis] <= travel.max[axis]) continue;
        // Content smaller than the view rests at the side of its pivot.
        travel.max[axis] = Lerp(travel.max[axis], travel.min[axis], content->Pivot()[axis]);
        travel.min[axis] = travel.max[axis];
    }
    return {travel.min + content->AnchoredPosition(), travel.max + content->AnchoredPosition()};
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    velocity = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsRunning()) return;
    dragging_ = true;
    pulledTo_ = content->AnchoredPosition();
    // Here `delta` counts from the press, so this is where the finger went down, and the first
    // `OnDrag` makes up the distance that it took to begin the drag.
    lastPointer_ = event.position - event.delta;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Transform& transform = node->WorldTransform();
    // In the node's own units: at a scale of 0.5, a move of 10 pixels counts 20. The sum is not
    // held to the ends, so the finger must first come back as far as it went over.
    pulledTo_ += transform.Inverse(event.position) - transform.Inverse(lastPointer_);
    lastPointer_ = event.position;

    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float inside = Clamp(pulledTo_[axis], travel.min[axis], travel.max[axis]);
        position[axis] = inside + RubberBand(pulledTo_[axis] - inside, node->Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::TurnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    if (!content || dragging_ || !Scrolls(axis)) return;
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    // Turning the wheel up moves the content down, which brings what is above into view.
    position[axis] += notches * (vertical ? -kPixelsPerNotch : kPixelsPerNotch);
    position[axis] = Clamp(position[axis], travel.min[axis], travel.max[axis]);
    content->SetAnchoredPosition(position);
    velocity = {0, 0};
}

void ScrollView::Glide() {
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    if (dragging_) {
        // With a steady finger at 1000, the velocity goes from 0 to 400, 640, 784. A finger that
        // rests before letting go loses it again in the same way.
        velocity = Lerp(velocity, (position - lastPosition_.value_or(position)) / Time::kStep, kFingerShare);
    } else {
        const Rect travel = Travel();
        for (int axis : {0, 1}) {
            if (!Scrolls(axis) || std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
            if (!Scrolls(axis)) continue;
            position[axis] += velocity[axis] * Time::kStep;
            // The way back to the nearest end, or 0 between them. With no speed left, a gap of 50
            // shrinks by 10, then by 8, and closes in one step once it is under 1.
            const float gap = Clamp(position[axis], travel.min[axis], travel.max[axis]) - position[axis];
            velocity[axis] *= gap == 0 ? kGlideKept : kOvershootKept;
            // Rounding alone must not keep it moving.
            if (std::abs(gap) > 0.01f) position[axis] += std::abs(gap) < 1 ? gap : gap * kSpringBack;
        }
        if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
    }
    lastPosition_ = position;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    Vec2 normalized = content->Pivot();
    for (int axis : {0, 1}) {
        const float range = travel.Size()[axis];
        // With travel from -600 to 0, a position of -150 gives 0.25.
        if (range > 0) normalized[axis] = (travel.max[axis] - content->AnchoredPosition()[axis]) / range;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The ends depend on the content's size, which may be out of date until the layouts have run.
    Layout::Rebuild(*content);
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (Scrolls(axis)) anchored[axis] = Lerp(travel.max[axis], travel.min[axis], position[axis]);
    }
    content->SetAnchoredPosition(anchored);
    velocity = {0, 0};
}

}  // namespace engine
