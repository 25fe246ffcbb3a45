#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/pointer.h"

namespace engine {

// Makes its node's rectangle tappable, and dips while it is pressed.
class Button : public Component, public PointerListener {
public:
    // Off: it swallows the tap, and is drawn grey with all below it.
    bool interactable = true;
    // Drawn only; the node's scale stays. 1 for a button that should not dip, such as a backdrop.
    float pressedScale = 0.94f;
    // The template's handlers run first, then the listeners.
    Handler click;
    Callbacks<> onClick;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Running and interactable, as is every group above it.
    bool AcceptsTaps() const;
    // As a tap would: nothing unless it accepts taps.
    void Click();
    // The scale at which the renderer draws this node and all below it.
    float Dip() const { return 1 + (pressedScale - 1) * depth_; }

private:
    bool pressed_ = false;
    // 0 at rest, 1 fully down.
    float depth_ = 0;
};

}  // namespace engine
