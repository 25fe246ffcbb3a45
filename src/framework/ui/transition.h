#pragma once

#include "framework/core/singleton.h"
#include "framework/game.h"

namespace game {

// A curtain with a progress bar, to hide a scene change. It stays opaque: its fades only take their time.
class Transition : public SingletonBindAlive<Transition> {
public:
    // Active while the curtain is up.
    Ref<Node> group;
    // Left out, it is the image on this node.
    Ref<Image> background;
    // A filled image inside the bar's node.
    Ref<Image> progress;

    void Describe(Fields& fields) override;

    void StartTransition(bool isOpen);
    // Raises the curtain with an empty bar.
    void FadeIn();
    // Fills the bar and takes the curtain away.
    void FadeOut(Action onFinished);
    // These two only wait.
    RoutineHandle FadeIn(float duration, Action onFinished);
    RoutineHandle FadeOut(float duration, Action onFinished);

    // 0..1. The bar jumps there, but takes six frames to become full.
    void ShowProgressPercent(float percent);
    void ShowProgressBar(bool show);
    // Empties the bar.
    void ResetData();

protected:
    void OnAwake() override;

private:
    void Calculate(float target);
    Routine Fade(float duration, Action onFinished);
    Routine FillBar();

    RoutineHandle fading_;
    RoutineHandle filling_;
    float target_ = 0;
    float step_ = 0;
};

}  // namespace game
