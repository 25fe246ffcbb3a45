#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {

// Clips to its node's rectangle and lets the finger, or the mouse wheel, move `content` inside it, with
// inertia and springy ends.
class ScrollView : public Mask, public DragListener {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    Vec2 velocity{0, 0};

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // The finger is moving the content.
    bool IsDragging() const { return dragging_; }

    // For the engine: notches of the wheel, up positive; and a frame of gliding, after the layouts.
    void TurnWheel(float notches);
    void Glide();

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // The anchored positions between which the content leaves no gap in the view.
    Rect Travel() const;

    bool dragging_ = false;
    // Where the finger would have put the content, were there no ends.
    Vec2 pulledTo_{0, 0};
    Vec2 lastPointer_{0, 0};
    std::optional<Vec2> lastPosition_;
};

}  // namespace engine
