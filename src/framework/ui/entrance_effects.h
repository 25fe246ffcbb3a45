#pragma once

#include "engine/anim/tween.h"
#include "framework/game.h"

// Components that a template puts on a node to animate it each time it is shown.
namespace game {

// Fades its groups in, one after another.
class IV_FadeList : public Component {
public:
    List<Ref<CanvasGroup>> visuals;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Routine FadeIn();
};

// Grows the nodes from nothing, each `stagger` seconds after the one before. A button among them waits until
// it is whole.
Routine PopInOneByOne(List<Ref<Node>> nodes, float seconds, float stagger, Ease ease);

// Pops its nodes in, one by one.
class IV_ScaleList : public Component {
public:
    List<Ref<Node>> visuals;
    Ease myEase = Ease::OutBack;

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

// Slides two halves of a screen in from either side.
class IV_HeroTab : public Component {
public:
    Ref<Node> leftSide;
    Ref<Node> rightSide;

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

// Slides its node in from beyond an edge of the screen, to where it stood when it was first shown.
class IV_MoveVisual : public Component {
public:
    NESTED_ENUM(MoveType, FromLeft, FromRight, FromTop, FromBottom);

    MoveType moveType = MoveType::FromLeft;
    // Seconds.
    float tMove = 0.5f;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::optional<Vec2> rest_;
};

// Grows its node from nothing, and fades a group in if it has one.
class IV_ScaleOnEnable : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    void DoFadeOff();

private:
    void Fade(float from, float to);
};

// Pops its node in with an overshoot, and out again; it also moves while the game's clock stands still.
class ScaleUIEff : public Component {
public:
    Vec2 startScale{0, 0};
    Vec2 targetSacle{1.2f, 1.2f};
    // Seconds to reach the overshoot.
    float time = 0.3f;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    // To `scale`, and from there back to the node's own.
    void ScaleUI(Vec2 scale, float seconds);
    void ScaleAboutDefault();
    void EffClose(Action onClosed = {});

private:
    Tween ScaleTo(Vec2 scale, float seconds);

    Vec2 defaultScale_{1, 1};
    Tween tween_;
};

// Scrolls a view back to its bottom left.
class IV_ResetScroll : public Component {
public:
    Ref<ScrollView> myScr;

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

}  // namespace game
