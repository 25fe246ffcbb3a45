/*
 * Animates nodes whenever they are enabled: lists that fade or pop in one by one, halves and whole
 * nodes that slide in, and nodes that grow. Most of them set a starting state and tween to the
 * resting one, and on arrival end whatever other tweens still run on the same target. ScaleUIEff
 * instead keeps its current tween and replaces it, since its movement is a chain of steps.
 */
#include "framework/ui/entrance_effects.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace game {

namespace {

constexpr float kListFadeSeconds = 1;
constexpr float kListFadeStagger = 0.2f;
constexpr float kListScaleSeconds = 0.5f;
constexpr float kListScaleStagger = 0.1f;
constexpr float kSideSlidePixels = 300;
constexpr float kSideSlideSeconds = 0.75f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kGroupFadeSeconds = 0.5f;
constexpr float kSettleSeconds = 0.3f;

// The first tween to arrive has the last word: one begun by a second showing in mid-flight ends with it.
void EndOthersOnArrival(const Tween& tween, const Object& target) {
    tween.OnComplete([&target] { Tween::KillAll(target); });
}

// The side's present position is its goal, and the offset says where it starts: with a rest of 100
// and an offset of -300 it slides from -200 to 100.
void SlideHome(Node& side, float offset) {
    const float rest = side.LocalPosition().x;
    EndOthersOnArrival(
        Tween::LocalMoveX(side, rest, kSideSlideSeconds).From(rest + offset).SetEase(Ease::InOutQuad), side);
}

void EnableButton(const Node& node, bool enabled) {
    if (const auto button = node.Get<Button>()) button->SetEnabled(enabled);
}

}  // namespace

REGISTER_COMPONENT(IV_FadeList);
REGISTER_COMPONENT(IV_ScaleList);
REGISTER_COMPONENT(IV_HeroTab);
REGISTER_COMPONENT(IV_MoveVisual);
REGISTER_COMPONENT(IV_ScaleOnEnable);
REGISTER_COMPONENT(ScaleUIEff);
REGISTER_COMPONENT(IV_ResetScroll);

void IV_FadeList::Describe(Fields& fields) {
    OPTIONAL(visuals);
}

void IV_FadeList::OnEnable() {
    StartRoutine(FadeIn());
}

Routine IV_FadeList::FadeIn() {
    // All groups are made invisible before the first fade begins, or the later ones would stand in
    // full view while they wait for their turn.
    for (const auto& group : visuals) {
        Tween::KillAll(*group);
        group->alpha = 0;
    }
    // The fades overlap. Of three groups, the last starts after 0.4 seconds and is done after 1.4.
    for (int i = 0; i < visuals.Count(); ++i) {
        CanvasGroup& group = *visuals[i];
        EndOthersOnArrival(Tween::Fade(group, 1, kListFadeSeconds).SetEase(Ease::OutBack), group);
        co_await Seconds(kListFadeStagger);
    }
}

void IV_ScaleList::Describe(Fields& fields) {
    OPTIONAL(visuals, myEase);
}

void IV_ScaleList::OnEnable() {
    StartRoutine(PopInOneByOne(visuals, kListScaleSeconds, kListScaleStagger, myEase));
}

// The list is taken by value because the routine goes on using it after it has returned to its
// caller at the first wait.
Routine PopInOneByOne(List<Ref<Node>> nodes, float seconds, float stagger, Ease ease) {
    for (const auto& visual : nodes) {
        Tween::KillAll(*visual);
        visual->SetScale(0);
        EnableButton(*visual, false);
    }
    for (const Ref<Node>& visual : nodes) {
        // With 0.5 seconds and a stagger of 0.1, the third node starts at 0.2 and can be pressed
        // from 0.7. Nodes without a button are only scaled.
        Tween::Scale(*visual, 1, seconds).SetEase(ease).OnComplete([visual] {
            Tween::KillAll(*visual);
            EnableButton(*visual, true);
        });
        co_await Seconds(stagger);
    }
}

void IV_HeroTab::Describe(Fields& fields) {
    REQUIRED(leftSide, rightSide);
}

void IV_HeroTab::OnEnable() {
    SlideHome(*leftSide, -kSideSlidePixels);
    SlideHome(*rightSide, kSideSlidePixels);
}

void IV_MoveVisual::Describe(Fields& fields) {
    OPTIONAL(moveType, tMove);
}

void IV_MoveVisual::OnEnable() {
    // Remembered once only: a later showing may find the node still in mid-slide, and that place
    // must not become its goal.
    if (!rest_) rest_ = node->LocalPosition();
    // Left and bottom lie on the negative side. The start is a full screen size from the parent's
    // origin, not from the resting place.
    const float side = moveType == MoveType::FromLeft || moveType == MoveType::FromBottom ? -1 : 1;
    const bool sideways = moveType == MoveType::FromLeft || moveType == MoveType::FromRight;
    const Tween slide = sideways ? Tween::LocalMoveX(*node, rest_->x, tMove).From(side * kScreenWidth)
                                 : Tween::LocalMoveY(*node, rest_->y, tMove).From(side * kScreenHeight);
    EndOthersOnArrival(slide, *node);
}

void IV_ScaleOnEnable::Describe(Fields& fields) {
    OPTIONAL(canvasGroup);
    HANDLER(DoFadeOff);
}

void IV_ScaleOnEnable::OnEnable() {
    EndOthersOnArrival(Tween::Scale(*node, 1, kGrowSeconds).From(0.f).SetEase(Ease::OutSine), *node);
    Fade(0, 1);
}

// Fades the group only; the node keeps its scale and stays active. Without a group nothing
// happens.
void IV_ScaleOnEnable::DoFadeOff() {
    Fade(1, 0);
}

void IV_ScaleOnEnable::Fade(float from, float to) {
    if (!canvasGroup) return;
    // A fade in and a fade out may follow each other closely, and two tweens would pull at the
    // same alpha.
    Tween::KillAll(*canvasGroup);
    EndOthersOnArrival(Tween::Fade(*canvasGroup, to, kGroupFadeSeconds).From(from), *canvasGroup);
}

void ScaleUIEff::Describe(Fields& fields) {
    OPTIONAL(startScale, targetSacle, time);
    // Registered by hand because the method takes an action; the handler's number is ignored and
    // nothing is run at the end.
    fields.handlers.push_back({"EffClose", [this](int) { EffClose(); }});
}

void ScaleUIEff::Awake() {
    // Has to be read before `OnEnable` overwrites the scale with `startScale`.
    defaultScale_ = node->Scale();
}

// With the default values the node grows from 0 to 1.2 in 0.3 seconds, then settles at its own
// scale in another 0.3.
void ScaleUIEff::OnEnable() {
    node->SetScale(startScale);
    ScaleUI(targetSacle, time);
}

void ScaleUIEff::ScaleUI(Vec2 scale, float seconds) {
    ScaleTo(scale, seconds).OnComplete(this, [this] { ScaleAboutDefault(); });
}

void ScaleUIEff::ScaleAboutDefault() {
    ScaleTo(defaultScale_, kSettleSeconds);
}

// Swells to `targetSacle`, shrinks to `startScale` and then runs the action. The node is not
// deactivated here, so a caller who wants that does it in `onClosed`.
void ScaleUIEff::EffClose(Action onClosed) {
    // The shrink is not kept, so that its action runs even if the node is shown again meanwhile.
    ScaleTo(targetSacle, time).OnComplete(this, [this, onClosed = std::move(onClosed)] {
        Tween::Scale(*node, startScale, kSettleSeconds).Unscaled().OnComplete(onClosed);
    });
}

// Keeps one tween at a time, so a new movement replaces the one under way. Unscaled time lets it
// run while the game is paused.
Tween ScaleUIEff::ScaleTo(Vec2 scale, float seconds) {
    tween_.Kill();
    tween_ = Tween::Scale(*node, scale, seconds).Unscaled();
    return tween_;
}

void IV_ResetScroll::Describe(Fields& fields) {
    REQUIRED(myScr);
}

void IV_ResetScroll::OnEnable() {
    myScr->SetNormalizedPosition({0, 0});
}

}  // namespace game
