/*
 * Tracks the press of a button and passes accepted taps to its handlers: the pointer events set
 * pressed_, Update moves the depth towards it, and Click asks AcceptsTaps again, since a group may
 * have been switched off after the press.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kSecondsDown = 0.04f;
constexpr float kSecondsUp = 0.1f;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    OPTIONAL(interactable, pressedScale, click);
}

void Button::Update() {
    // A full press takes 0.04 seconds and the way back 0.1; an early release starts back from the
    // depth reached.
    depth_ = Clamp01(depth_ + Time::kStep / (pressed_ ? kSecondsDown : -kSecondsUp));
}

void Button::OnDisable() {
    pressed_ = false;
    depth_ = 0;
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = AcceptsTaps();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

bool Button::AcceptsTaps() const {
    if (!IsRunning() || !interactable) return false;
    for (const Node* above = node; above; above = above->Parent().Get()) {
        const auto* group = above->TryGet<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Button::Click() {
    if (!AcceptsTaps()) return;
    click();
    onClick();
}

}  // namespace engine
