#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/pointer.h"

namespace engine {

// Makes its node's rectangle tappable, and dips while it is pressed.
class Button : public Component, public PointerListener {
public:
    // Off: it swallows the tap, and is drawn grey with all below it unless `greyWhenOff` is cleared.
    bool interactable = true;
    bool greyWhenOff = true;
    // Drawn only; the node's scale stays. 1 for a button that should not dip, such as a backdrop.
    float pressedScale = 0.94f;
    // The template's handlers run first, then the listeners.
    Handler click;
    Callbacks<> onClick;

    void Describe(Fields& fields) override;

    // As a tap would: nothing unless it is running and interactable.
    void Click();
    // The scale at which the renderer draws this node and all below it.
    float Dip() const { return 1 + (pressedScale - 1) * depth_; }

private:
    float depth_ = 0;
};

}  // namespace engine
