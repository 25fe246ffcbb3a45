/*
 * Turns the pointer's state in each frame into calls on listeners. `RoutePointer` feeds one
 * `Gesture`, kept between frames, whose press finds the topmost node and from there the nearest
 * `PointerListener` and the nearest `DragListener`, which may be on different nodes. Both are held
 * until the release, wherever the pointer goes, except that a drag that begins takes the press
 * away from another node. The wheel is independent of the gesture and does its own hit test.
 */
#include "engine/ui/pointer.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/frame_steps.h"
#include "engine/io/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Pixels that a finger may wander and still be tapping.
constexpr float kDragThreshold = 20;

// `T` need not be a component itself: the cast goes across from the component to a listener that
// it also derives from.
template <class T>
T* RunningOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class Listener>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && !RunningOn<Listener>(*node)) {
        node = node->Parent();
    }
    return node;
}

bool Covers(const Node& node, Vec2 point) {
    const Transform& transform = node.WorldTransform();
    // A node scaled to nothing has no inverse transform, so it covers no point.
    return transform.Determinant() != 0 && node.LocalRect().Contains(transform.Inverse(point));
}

bool StopsPointer(const Node& node) {
    const auto* image = RunningOn<Image>(node);
    return (image && image->blocksInput) || RunningOn<PointerListener>(node) || RunningOn<DragListener>(node);
}

// Walks the canvases as the renderer does, and keeps the last target drawn.
struct HitSearch {
    Vec2 point;
    List<Ref<Canvas>> canvases = FindAll<Canvas>();
    Ref<Node> hit = nullptr;
    int hitOrder = 0;

    // `order` is unset outside a canvas.
    void VisitChildren(const Node& parent, std::optional<int> order) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Node& child = parent.Child(i);
            if (child.IsActive() && !child.IsDying() && (order || HoldsCanvas(child))) Visit(child, order);
        }
    }

    void Visit(Node& node, std::optional<int> order) {
        if (const auto* group = RunningOn<CanvasGroup>(node); group && !group->blocksInput) return;
        if (const auto* canvas = RunningOn<Canvas>(node)) order = canvas->order;
        if (order && Covers(node, point)) {
            // Parents are visited before their children, and siblings in order, so among equal
            // orders the later one wins. After a hit of order 10, a node of order 0 cannot replace
            // it.
            if (StopsPointer(node) && (!hit || *order >= hitOrder)) {
                hit = &node;
                hitOrder = *order;
            }
        } else if (RunningOn<Mask>(node)) {
            // Away from the mask's rectangle, nothing below it can be hit. Other nodes are still
            // searched, since children may stand outside their parent.
            return;
        }
        VisitChildren(node, order);
    }

    bool HoldsCanvas(const Node& node) const {
        return std::ranges::any_of(canvases, [&](const auto& canvas) { return canvas->node->IsUnder(node); });
    }
};

template <class Listener>
void Send(const Ref<Node>& node, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    // A hook may add components to the node, or destroy it.
    List<Ref<Component>> listeners;
    for (const auto& component : node->Components()) {
        if (dynamic_cast<Listener*>(component.get())) listeners.push_back(component.get());
    }
    for (const auto& listener : listeners) {
        // Checked only when its turn comes, since an earlier hook may have switched it off.
        if (!listener || !listener->IsRunning()) continue;
        Log::Guarded([&] { (dynamic_cast<Listener&>(*listener).*hook)(event); });
    }
}

// What the finger is doing, from its press to its release.
class Gesture {
public:
    void Press(Vec2 position) {
        event_ = {position, {0, 0}, position};
        const Ref<Node> hit = HitTest(position);
        // For a button in a list, this is the button, and `dragged_` is the list.
        pressed_ = NearestWith<PointerListener>(hit);
        dragged_ = NearestWith<DragListener>(hit);
        dragging_ = false;
        Send(pressed_, &PointerListener::OnPointerDown, event_);
        Send(dragged_, &DragListener::OnPotentialDrag, event_);
    }

    void Move(Vec2 position) {
        event_.delta = position - event_.position;
        event_.position = position;
        // The position is stored even when nothing can be dragged, because `Release` tests it for
        // the click.
        if (!dragged_ || event_.delta == Vec2{0, 0}) return;
        // Measured from the press, so slow moves of 8 pixels in one direction begin a drag on the
        // third, at 24.
        if (!dragging_ && Distance(position, event_.pressPosition) >= kDragThreshold) BeginDrag();
        if (dragging_) Send(dragged_, &DragListener::OnDrag, event_);
    }

    void Release() {
        const Ref<Node> pressed = std::exchange(pressed_, nullptr);
        // Decided before the hooks run, since they may change the scene. With no drag listener,
        // even a far detour ends in a click if it comes back to the pressed node.
        const bool clicked =
            pressed && !dragging_ && NearestWith<PointerListener>(HitTest(event_.position)) == pressed;
        Send(pressed, &PointerListener::OnPointerUp, event_);
        if (clicked) Send(pressed, &PointerListener::OnPointerClick, event_);
        if (dragging_) Send(dragged_, &DragListener::OnEndDrag, event_);
        dragged_ = nullptr;
    }

private:
    void BeginDrag() {
        dragging_ = true;
        // A button in a list lets go when the list starts to move.
        if (pressed_ != dragged_)
            Send(std::exchange(pressed_, nullptr), &PointerListener::OnPointerUp, event_);
        Send(dragged_, &DragListener::OnBeginDrag,
             {event_.position, event_.position - event_.pressPosition, event_.pressPosition});
    }

    PointerEvent event_;
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    bool dragging_ = false;
};

// The nearest view that scrolls up and down takes the wheel; failing that, the nearest of any kind.
void RouteWheel(float notches) {
    ScrollView* chosen = nullptr;
    for (Ref<Node> node = HitTest(Input::Position()); node; node = node->Parent()) {
        auto* view = RunningOn<ScrollView>(*node);
        if (view && (!chosen || (view->vertical && !chosen->vertical))) chosen = view;
    }
    if (chosen) chosen->TurnWheel(notches);
}

}  // namespace

Ref<Node> HitTest(Vec2 screenPoint) {
    HitSearch search{screenPoint};
    search.VisitChildren(SceneManager::Top(), std::nullopt);
    return search.hit;
}

void frame::RoutePointer() {
    auto& gesture = Service<Gesture>();
    if (Input::Pressed()) {
        gesture.Press(Input::Position());
    } else if (Input::Held() || Input::Released()) {
        // This runs on the release too, so that the click is judged where the finger left. A press
        // and a release in the same frame skip it and can still make a click.
        gesture.Move(Input::Position());
    }
    if (Input::Released()) gesture.Release();
    if (Input::Wheel() != 0) RouteWheel(Input::Wheel());
}

}  // namespace engine
