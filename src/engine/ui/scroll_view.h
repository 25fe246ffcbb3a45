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
    // With the normalised position, whenever the content has moved.
    Callbacks<Vec2> onScroll;

    void Describe(Fields& fields) override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
};

}  // namespace engine
