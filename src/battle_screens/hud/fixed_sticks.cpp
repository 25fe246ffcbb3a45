/*
 * Turns drags into a knob offset around the place where the stick stood at its start, and destroys
 * a control whose kind already has an instance.
 */
#include "battle_screens/hud/fixed_sticks.h"

#include "battle_screens/hud/stick_knob.h"
#include "engine/scene/fields.h"

namespace game::Brackwater::Input {
namespace {

// `T` decides which `instance` is tested: `JoystickRotate` hides the inherited one, so it can
// stand beside a `JoystickMove`.
template <class T>
void KeepOnlyFirst(T& control) {
    if (T::instance) {
        control.node->Destroy();
    } else {
        T::instance = &control;
    }
}

}  // namespace

REGISTER_COMPONENT(JoystickMove);
REGISTER_COMPONENT(JoystickRotate);
REGISTER_COMPONENT(JoystickFire);

void JoystickMove::Awake() {
    KeepOnlyFirst(*this);
}

void JoystickMove::OnDrag(const PointerEvent& event) {
    MoveKnob(KnobOffset(center_, event.position));
}

void JoystickMove::MoveKnob(Vec2 offset) {
    offset_ = offset;
    SetPosition(center_ + offset_);
}

void JoystickRotate::Awake() {
    KeepOnlyFirst(*this);
}

void JoystickFire::Awake() {
    KeepOnlyFirst(*this);
}

}  // namespace game::Brackwater::Input
