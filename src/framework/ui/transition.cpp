/*
 * Raises and lowers a curtain and moves its progress bar. FadeIn shows the group, empties the bar
 * and starts FillBar, which then follows the target set by ShowProgressPercent frame by frame.
 * FadeOut stops that routine, fills the bar and hides the group after a short wait. The two
 * handles keep at most one filling and one fading of these calls running.
 */
#include "framework/ui/transition.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/screen_fit.h"

namespace game {

namespace {

constexpr float kRaiseSeconds = 0.3f;
constexpr float kLowerSeconds = 0.1f;
constexpr float kFramesToAdvance = 0.3f;
constexpr float kFramesToComplete = 6;

}  // namespace

REGISTER_COMPONENT(Transition);

void Transition::Describe(Fields& fields) {
    REQUIRED(group);
    OPTIONAL(background, progress);
}

void Transition::OnAwake() {
    if (const auto canvas = node->GetInChildren<Canvas>()) canvas->match = CanvasController::MatchFor();
    if (!background) background = node->Get<Image>();
}

void Transition::StartTransition(bool isOpen) {
    if (background) group->SetActive(isOpen);
}

void Transition::FadeIn() {
    StartTransition(true);
    // Comes before FillBar starts, so the bar does not run on to an old target; progress set
    // before FadeIn is lost for the same reason.
    ResetData();
    filling_.Stop();
    filling_ = StartRoutine(FillBar());
    // A lowering that is still waiting is cancelled here, or its callback would hide the curtain
    // just raised.
    fading_.Stop();
    fading_ = FadeIn(kRaiseSeconds, {});
}

void Transition::FadeOut(Action onFinished) {
    filling_.Stop();
    if (progress) progress->fillAmount = 1;
    fading_.Stop();
    fading_ = FadeOut(kLowerSeconds, [this, onFinished = std::move(onFinished)] {
        // The curtain is gone before the caller's action runs, so that action may raise it again.
        StartTransition(false);
        if (onFinished) onFinished();
    });
}

RoutineHandle Transition::FadeIn(float duration, Action onFinished) {
    return StartRoutine(Fade(duration, std::move(onFinished)));
}

RoutineHandle Transition::FadeOut(float duration, Action onFinished) {
    return StartRoutine(Fade(duration, std::move(onFinished)));
}

void Transition::ResetData() {
    target_ = step_ = 0;
    if (progress) progress->fillAmount = 0;
}

void Transition::ShowProgressPercent(float percent) {
    if (progress) Calculate(percent);
}

void Transition::Calculate(float target) {
    target_ = target;
    // From 0.2 to 0.5 the step is 0.3 / 0.3 = 1, which FillBar cuts to the target in one frame.
    // From 0.4 to 1 it is 0.6 / 6 = 0.1, about six frames.
    step_ = (target - progress->fillAmount) / (target < 1 ? kFramesToAdvance : kFramesToComplete);
}

void Transition::ShowProgressBar(bool show) {
    if (!progress) return;
    // Switches the whole bar through the image's parent, or the image alone if it has none.
    const Ref<Node> bar = progress->node->Parent();
    (bar ? *bar : *progress->node).SetActive(show);
}

Routine Transition::Fade(float duration, Action onFinished) {
    if (!background) co_return;
    background->color.a = 1;
    co_await Seconds(duration);
    if (onFinished) onFinished();
}

Routine Transition::FillBar() {
    while (progress) {
        // A target below the present fill changes nothing, so the bar moves back only through
        // ResetData.
        if (progress->fillAmount < target_)
            progress->fillAmount = std::min(target_, progress->fillAmount + step_);
        co_await NextFrame();
    }
}

}  // namespace game
