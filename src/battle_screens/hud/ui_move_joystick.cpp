#include "battle_screens/hud/ui_move_joystick.h"

#include "battle/core/core_game.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {
namespace {

// Pixels. The radius is 90 on a screen that is 960 wide.
constexpr float kRadius = 90 * kScreenWidth / 960;
constexpr float kDragThreshold = 1;
// The knob peeps out from under the finger.
const Vec2 kKnobShift{-20, -20};

}  // namespace

REGISTER_COMPONENT(UIMoveJoystick);

void UIMoveJoystick::Describe(Fields& fields) {
    REQUIRED(rect_, rectPoint_);
}

void UIMoveJoystick::Intialize() {
    actionPointDown.Clear();
    actionDrag.Clear();
    actionEndDrag.Clear();
    restPosition_ = rect_->Position();
    ResetJoystick();
}

void UIMoveJoystick::ResetJoystick() {
    rect_->SetPosition(restPosition_);
    center_ = restPosition_;
    SetHAndF(center_);
    state_ = State::Idle;
    actionEndDrag();
}

void UIMoveJoystick::StartJoyStick() {
    Press(Input::Position());
    Drag(Input::Position());
    CoreGame::Hero().SkipStartDelay();
}

void UIMoveJoystick::Update() {
    const Ref<CoreGame> core = CoreGame::Instance();
    const bool playing = core && core->IsSetUp() && core->statusGame == TypeStatusGame::Play;
    if (playing) {
        Poll();
    } else if (wasPlaying_) {
        ResetJoystick();
    }
    wasPlaying_ = playing;
}

void UIMoveJoystick::Poll() {
    const Vec2 finger = Input::Position();
    if (Input::Pressed()) {
        Press(finger);
    } else if (Input::Released()) {
        ResetJoystick();
    } else {
        if (state_ == State::Pressed && Distance(finger, center_) > kDragThreshold) state_ = State::Steering;
        if (state_ == State::Steering) Drag(finger);
    }
}

void UIMoveJoystick::Press(Vec2 finger) {
    rect_->SetPosition(finger);
    center_ = finger;
    SetHAndF(center_);
    state_ = State::Pressed;
    actionPointDown(Camera::Main()->ScreenToWorld(finger));
}

void UIMoveJoystick::Drag(Vec2 finger) {
    SetHAndF(finger + kKnobShift);
    actionDrag();
}

void UIMoveJoystick::SetHAndF(Vec2 position) {
    offset_ = MoveTowards(Vec2{0, 0}, position - center_, kRadius);
    rectPoint_->SetPosition(center_ + offset_);
}

}  // namespace game
