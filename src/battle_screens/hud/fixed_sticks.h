#pragma once

#include "engine/ui/pointer.h"
#include "framework/game.h"

// Two sticks that stay where they are put, and a fire button. They steer the debug cube; the battle has
// `UIMoveJoystick`. A scene keeps only the first of each kind.
namespace game::Brackwater::Input {

// Its own node is the knob.
class JoystickMove : public Component, public PointerListener, public DragListener {
public:
    static inline Ref<JoystickMove> instance;

    // The knob's offset from its resting place, in pixels.
    Vec2 Offset() const { return offset_; }

    void Awake() override;
    void Start() override { center_ = Position(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { MoveKnob({0, 0}); }

private:
    void MoveKnob(Vec2 offset);

    Vec2 center_{0, 0};
    Vec2 offset_{0, 0};
};

class JoystickRotate : public JoystickMove {
public:
    static inline Ref<JoystickRotate> instance;

    void Awake() override;
};

class JoystickFire : public Component, public PointerListener {
public:
    static inline Ref<JoystickFire> instance;

    // While it is held down.
    bool Fire() const { return fire_; }

    void Awake() override;
    void OnPointerDown(const PointerEvent&) override { fire_ = true; }
    void OnPointerUp(const PointerEvent&) override { fire_ = false; }

private:
    bool fire_ = false;
};

}  // namespace game::Brackwater::Input
