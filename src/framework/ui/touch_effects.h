#pragma once

#include "engine/ui/pointer.h"
#include "framework/game.h"

// Components that invite a tap, or answer one.
namespace game {

// Sweeps a shine over a picture every two seconds.
class IV_Highlight : public Component {
public:
    // Left out, it is the picture on this node.
    Ref<Graphic> mImg;
    bool canFx = true;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartFx();
    void StopFx();
    // One sweep from its start, whether or not it shines by itself.
    void SweepOnce();

private:
    Routine Shine();

    RoutineHandle shining_;
};

// A button that bounces first and acts afterwards. Taps during the bounce do nothing.
class UT_Button : public Component, public PointerListener {
public:
    Handler OnCickButton;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool clicked_ = false;
};

// Hides its node at the next press, wherever that falls: for tips and bubbles.
class IV_DisableNothing : public Component {
public:
    void Update() override;
};

}  // namespace game
