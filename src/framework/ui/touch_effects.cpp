/*
 * Runs a repeating shine, a button's bounce and a tip that hides at a press. The shine is a
 * routine that starts a tween for each sweep, and canFx decides whether it goes on. The button
 * puts its handler at the end of two chained tweens and ignores taps until then.
 */
#include "framework/ui/touch_effects.h"

#include "engine/anim/tween.h"
#include "engine/io/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr float kSweepSeconds = 0.5f;
constexpr float kSecondsBetweenSweeps = 2;
constexpr float kBounceScale = 1.1f;
constexpr float kHalfBounceSeconds = 0.05f;

}  // namespace

REGISTER_COMPONENT(IV_Highlight);
REGISTER_COMPONENT(UT_Button);
REGISTER_COMPONENT(IV_DisableNothing);

void IV_Highlight::Describe(Fields& fields) {
    OPTIONAL(mImg, canFx);
    HANDLER(StartFx);
    HANDLER(StopFx);
}

void IV_Highlight::Awake() {
    if (!mImg) mImg = node->Get<Graphic>();
}

void IV_Highlight::OnEnable() {
    shining_ = StartRoutine(Shine());
}

void IV_Highlight::OnDisable() {
    shining_.Stop();
}

void IV_Highlight::StartFx() {
    // Stopping the old routine keeps two loops from sweeping at once; canFx must be true before
    // the new one starts, or its loop ends immediately.
    shining_.Stop();
    canFx = true;
    shining_ = StartRoutine(Shine());
}

void IV_Highlight::StopFx() {
    canFx = false;
    shining_.Stop();
    Tween::KillAll(*this);
    if (mImg) mImg->shine = 0;
}

void IV_Highlight::SweepOnce() {
    Tween::KillAll(*this);
    mImg->shine = 0;
    Tween::Value(*this, 0, 1, kSweepSeconds, [this](float position) { mImg->shine = position; });
}

Routine IV_Highlight::Shine() {
    while (canFx) {
        SweepOnce();
        // Counted from the sweep's start, so half a second of shine is followed by a second and a
        // half of rest.
        co_await Seconds(kSecondsBetweenSweeps);
    }
}

void UT_Button::Describe(Fields& fields) {
    OPTIONAL(OnCickButton);
}

void UT_Button::OnEnable() {
    // Lets the button answer again if its node was hidden before a bounce could finish.
    clicked_ = false;
}

void UT_Button::OnPointerClick(const PointerEvent&) {
    // The first tap finds false and goes on; later ones find true and return.
    if (std::exchange(clicked_, true)) return;
    Tween::Scale(*node, kBounceScale, kHalfBounceSeconds).OnComplete(this, [this] {
        Tween::Scale(*node, 1, kHalfBounceSeconds).OnComplete(this, [this] {
            // Cleared before the handler, which may hide this node or start something new; the
            // action comes about 0.1 seconds after the tap.
            clicked_ = false;
            OnCickButton();
        });
    });
}

void IV_DisableNothing::Update() {
    if (Input::Pressed()) SetActive(false);
}

}  // namespace game
