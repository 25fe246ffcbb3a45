/*
 * Turns a finger's press, drag and release into a knob offset and three callbacks. Pointer events
 * and the per-frame `Poll` both lead to `Press`, `Drag` and `Release`, with `state_` and
 * `pressedByEvent_` keeping the two from doubling a press. `Update` polls while the battle plays
 * and resets the stick once when play stops.
 */
#include "battle_screens/hud/ui_move_joystick.h"

#include "battle/core/core_game.h"
#include "battle_screens/hud/stick_knob.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

// A press steers once it has moved more than so many pixels.
constexpr float kDragThreshold = 1;

}  // namespace

REGISTER_COMPONENT(UIMoveJoystick);

void UIMoveJoystick::Describe(Fields& fields) {
    REQUIRED(rect_, rectPoint_);
}

// Listeners are cleared first because `ResetJoystick` fires `actionEndDrag`, which those of an
// earlier battle would otherwise hear. The base must be standing at its resting place, as its
// position is recorded here.
void UIMoveJoystick::Intialize() {
    actionPointDown.Clear();
    actionDrag.Clear();
    actionEndDrag.Clear();
    restPosition_ = rect_->Position();
    ResetJoystick();
}

void UIMoveJoystick::ResetJoystick() {
    CenterOn(restPosition_);
    state_ = State::Idle;
    actionEndDrag();
}

void UIMoveJoystick::StartJoyStick() {
    Press(Input::Position());
    Drag(Input::Position());
    CoreGame::Hero().SkipStartDelay();
}

void UIMoveJoystick::OnPointerDown(const PointerEvent& event) {
    if (!Playing() || state_ != State::Idle) return;
    Press(event.position);
    pressedByEvent_ = true;
}

void UIMoveJoystick::OnDrag(const PointerEvent& event) {
    if (!Playing() || state_ == State::Idle) return;
    state_ = State::Steering;
    Drag(event.position);
}

void UIMoveJoystick::Update() {
    const bool playing = Playing();
    if (playing) {
        Poll();
    } else if (wasPlaying_) {
        ResetJoystick();
    }
    wasPlaying_ = playing;
    // Cleared after the poll, so the flag suppresses a second `Press` for this frame alone.
    pressedByEvent_ = false;
}

bool UIMoveJoystick::Playing() const {
    const Ref<CoreGame> core = CoreGame::Instance();
    return core && core->IsSetUp() && core->statusGame == TypeStatusGame::Play;
}

void UIMoveJoystick::Poll() {
    const Vec2 finger = Input::Position();
    if (Input::Pressed()) {
        if (!pressedByEvent_) Press(finger);
    } else if (Input::Released()) {
        Release();
    } else {
        // `KnobOffset` shifts the knob even under a still finger, so without this threshold a mere
        // tap would steer. Once steering, the stick goes on doing so when the finger returns to
        // the centre.
        if (state_ == State::Pressed && Distance(finger, center_) > kDragThreshold) state_ = State::Steering;
        if (state_ == State::Steering) Drag(finger);
    }
}

void UIMoveJoystick::Press(Vec2 finger) {
    CenterOn(finger);
    state_ = State::Pressed;
    actionPointDown(Camera::Main()->ScreenToWorld(finger));
}

void UIMoveJoystick::Release() {
    if (state_ != State::Idle) ResetJoystick();
}

void UIMoveJoystick::Drag(Vec2 finger) {
    SetHAndF(KnobOffset(center_, finger));
    actionDrag();
}

void UIMoveJoystick::CenterOn(Vec2 point) {
    center_ = point;
    rect_->SetPosition(center_);
    SetHAndF({0, 0});
}

void UIMoveJoystick::SetHAndF(Vec2 offset) {
    offset_ = offset;
    rectPoint_->SetPosition(center_ + offset_);
}

}  // namespace game
