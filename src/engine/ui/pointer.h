#pragma once

#include "engine/scene/node.h"

namespace engine {

// Screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    // Since the last frame; in `OnBeginDrag`, since the press.
    Vec2 delta;
    Vec2 pressPosition;
};

// A running component that also derives from this makes its node's rectangle a target, and gets the presses
// on it and on whatever stops the pointer below it, unless a nearer node listens.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the node that was pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

// The same for drags: the nearest such node on or above what was pressed gets them.
class DragListener {
public:
    // At the press, before it is known to be a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

// The topmost node that stops the pointer there, or unset.
Ref<Node> HitTest(Vec2 screenPoint);

}  // namespace engine
