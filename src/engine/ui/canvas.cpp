/*
 * Fits an outermost canvas to the reference screen when it wakes, and lists the fields that
 * templates may set.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

void Canvas::Describe(Fields& fields) {
    OPTIONAL(order, match);
}

void Canvas::Awake() {
    const Ref<Node> parent = node->Parent();
    // The search starts at the parent, so the canvas does not find itself; a nested one keeps its
    // rectangle.
    if (parent && parent->GetInParent<Canvas>()) return;
    const Vec2 screen{kScreenWidth, kScreenHeight};
    const Vec2 middle{0.5f, 0.5f};
    node->SetAnchors(middle, middle);
    node->SetPivot(middle);
    node->SetSizeDelta(screen);
    node->SetPosition(screen * middle);
}

void CanvasGroup::Describe(Fields& fields) {
    OPTIONAL(alpha, interactable, blocksInput);
}

}  // namespace engine
