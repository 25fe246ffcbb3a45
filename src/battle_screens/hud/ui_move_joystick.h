#pragma once

#include "engine/ui/pointer.h"
#include "framework/core/singleton.h"

namespace game {

// The battle's floating stick: its base jumps under the finger, and its knob follows the drag as far as the
// rim. It polls the finger while the battle runs, and lets go when the battle stops.
class UIMoveJoystick : public Singleton<UIMoveJoystick> {
public:
    // With the touched point of the battlefield.
    Callbacks<Vec2> actionPointDown;
    // In every frame of a drag, once the knob has moved.
    Callbacks<> actionDrag;
    Callbacks<> actionEndDrag;

    // The knob's offset from the centre, in pixels.
    Vec2 Offset() const { return offset_; }
    float H() const { return offset_.x; }
    float V() const { return offset_.y; }

    // At each battle's set-up, before anything listens.
    void Intialize();
    // Back to rest, as when the finger lifts.
    void ResetJoystick();
    // Takes over a press that began while the battle stood still, and lets the hero move at once.
    void StartJoyStick();

    // The same press, drag and release for a scene's pointer events, while the battle runs. The stick polls
    // the finger anyway: a press that one road has begun is not begun again by the other, nor ended twice.
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent&) { Release(); }
    void OnEndDrag(const PointerEvent&) { Release(); }

    void Describe(Fields& fields) override;
    void Update() override;

private:
    enum class State { Idle, Pressed, Steering };

    bool Playing() const;
    void Poll();
    void Press(Vec2 finger);
    void Release();
    void Drag(Vec2 finger);
    void CenterOn(Vec2 point);
    void SetHAndF(Vec2 offset);

    // The base, and the knob inside it.
    Ref<Node> rect_;
    Ref<Node> rectPoint_;

    Vec2 restPosition_{0, 0};
    Vec2 center_{0, 0};
    Vec2 offset_{0, 0};
    State state_ = State::Idle;
    bool wasPlaying_ = false;
    // This frame's press came as an event, before the poll saw it.
    bool pressedByEvent_ = false;
};

}  // namespace game
