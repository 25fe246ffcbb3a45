/*
 * Moves values over time through a shared list of TweenState objects, which AdvanceTweens walks.
 * The factories turn a target into a getter and a setter over four packed floats and hand them to
 * TweenState::Start. The list keeps the state alive, while the returned handle holds a weak
 * pointer, and its setters pass through Edit, which ignores a tween that is over. Killing a tween
 * only marks it; the sweep after the walk takes it out of the list.
 */
#include "engine/anim/tween.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/frame_steps.h"
#include "engine/render/graphic.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Room for a number, a point or a colour.
using Values = glm::vec4;
using Tweens = std::vector<std::shared_ptr<TweenState>>;

// Thirty frames make half a second, whatever the rounding.
constexpr double kTimeSlack = 1e-5;

// Fills all four components, so one number can serve as x, as either axis of a point, or as the
// alpha in w.
Values Pack(float value) {
    return Values(value);
}
Values Pack(Vec2 value) {
    return {value.x, value.y, 0, 0};
}
Values Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact for each curve. Between them the back curves leave the range: InBack at
    // 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, and OutBack about 1.088.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    const auto inQuad = [](float x) { return x * x; };
    const auto inBack = [](float x) { return x * x * (2.70158f * x - 1.70158f); };
    switch (ease) {
        case Ease::Linear: return t;
        // An Out curve is its In curve turned round: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
        case Ease::OutSine: return 1 - inSine(1 - t);
        case Ease::OutQuad: return 1 - inQuad(1 - t);
        // Two half-size curves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? inQuad(2 * t) / 2 : 1 - inQuad(2 - 2 * t) / 2;
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return 1 - inBack(1 - t);
    }
    return t;
}

// The closures refer to the target without owning it, so IsActive has to hold before either of
// them is called.
struct TweenState {
    Ref<const Object> target;
    // Both are called only while the target lives. `get` is dropped once the start value is known.
    std::function<Values()> get;
    std::function<void(Values)> set;
    Values from{0};
    Values to{0};
    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Tween::Loop loopKind = Tween::Loop::Restart;
    bool unscaled = false;
    bool ended = false;
    Callbacks<> onComplete;

    static Tween Start(const Object& target, Values to, float seconds, std::function<Values()> get,
                       std::function<void(Values)> set) {
        const auto state = std::make_shared<TweenState>();
        state->target = &target;
        state->to = to;
        state->seconds = seconds;
        state->get = std::move(get);
        state->set = std::move(set);
        // Nothing is read or written yet: the first advance does that, which leaves time to chain
        // the setters.
        Service<Tweens>().push_back(state);
        Tween tween;
        tween.state_ = state;
        return tween;
    }

    static Tween OfPoint(Node& target, Vec2 to, float seconds, Vec2 (Node::*get)() const,
                         void (Node::*set)(Vec2)) {
        // The accessors are kept as member pointers, so one function serves position, size and
        // scale alike.
        return Start(
            target, Pack(to), seconds, [&target, get] { return Pack((target.*get)()); },
            [&target, set](Values value) {
                (target.*set)({value.x, value.y});
            });
    }

    static Tween OfLocalAxis(Node& target, int axis, float to, float seconds) {
        return Start(
            target, Pack(to), seconds, [&target, axis] { return Pack(target.LocalPosition()[axis]); },
            [&target, axis](Values value) {
                // The position is read afresh each time and one axis replaced, so an X and a Y
                // tween can run together on one node.
                Vec2 position = target.LocalPosition();
                position[axis] = value[axis];
                target.SetLocalPosition(position);
            });
    }

    // The reference must point into the target itself, because the target's life is all that
    // guards it. The clamp catches the overshoot of the back curves.
    static Tween OfAlpha(const Object& target, float& alpha, float to, float seconds) {
        return Start(
            target, Pack(to), seconds, [&alpha] { return Pack(alpha); },
            [&alpha](Values value) { alpha = Clamp01(value.w); });
    }

    template <class Change>
    static Tween Edit(const Tween& tween, Change change) {
        // The lock fails once the state has left the list. The handle is returned in any case, so
        // a chain goes on without effect.
        if (const auto state = tween.state_.lock(); state && state->IsActive()) change(*state);
        return tween;
    }

    bool IsActive() const { return !ended && target; }

    void StartFrom(Values value) {
        // Without a getter the first advance keeps this start value instead of reading the target
        // again.
        get = nullptr;
        from = value;
        set(value);
    }

    void Advance() {
        // The step is added before the value is computed, so without a delay the first frame
        // already shows some movement.
        elapsed += unscaled ? Time::kStep : Time::Delta();
        const double time = elapsed - delay;
        // During the delay the start value stays unread, so a delayed tween starts from wherever
        // the target is by then.
        if (time < -kTimeSlack) return;
        if (get) from = std::exchange(get, nullptr)();

        // A duration of zero finishes at once, even when looping for ever, and so is never divided
        // by below. With a positive duration a negative loop count never finishes.
        const bool finished = seconds <= 0 || (loops >= 0 && time + kTimeSlack >= double{seconds} * loops);
        // Laps counts the loops done, with a fraction. For 2 seconds and 3 loops, time 5 gives
        // laps 2.5, so lap 2 and along 0.5. At the end laps is 3, and taking one off gives lap 2
        // and along 1, where the plain fraction would be 0 and jump back to the start.
        const double laps = finished ? std::max(loops, 1) : std::max(time, 0.0) / seconds;
        const auto lap = static_cast<int64_t>(laps) - (finished ? 1 : 0);
        const auto along = static_cast<float>(laps - static_cast<double>(lap));
        // Odd laps of a yoyo run backwards: two loops end on lap 1 with a share of 1 - 1 = 0, at
        // the start value. A share of exactly 1 writes the end value itself, free of rounding.
        const float share = Eased(ease, loopKind == Tween::Loop::Yoyo && lap % 2 == 1 ? 1 - along : along);
        set(share == 1 ? to : from + (to - from) * share);
        // The setter may have killed the tween or destroyed the target, and then no completion
        // runs.
        if (!finished || !IsActive()) return;
        // Marked before the callbacks, so that they see this tween as over and can start its
        // successor.
        ended = true;
        onComplete();
    }
};

Tween Tween::Move(Node& target, Vec2 to, float seconds) {
    return TweenState::OfPoint(target, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::LocalMove(Node& target, Vec2 to, float seconds) {
    return TweenState::OfPoint(target, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveX(Node& target, float to, float seconds) {
    return TweenState::OfLocalAxis(target, 0, to, seconds);
}

Tween Tween::LocalMoveY(Node& target, float to, float seconds) {
    return TweenState::OfLocalAxis(target, 1, to, seconds);
}

Tween Tween::AnchoredMove(Node& target, Vec2 to, float seconds) {
    return TweenState::OfPoint(target, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::SizeDelta(Node& target, Vec2 to, float seconds) {
    return TweenState::OfPoint(target, to, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween Tween::Scale(Node& target, Vec2 to, float seconds) {
    return TweenState::OfPoint(target, to, seconds, &Node::Scale, &Node::SetScale);
}

Tween Tween::Scale(Node& target, float to, float seconds) {
    return Scale(target, Vec2{to, to}, seconds);
}

Tween Tween::LocalRotate(Node& target, float degrees, float seconds) {
    // The angle is a plain number: from 350 to 10 it turns back through 180, not on through 360.
    return TweenState::Start(
        target, Pack(degrees), seconds, [&target] { return Pack(target.LocalRotation()); },
        [&target](Values value) { target.SetLocalRotation(value.x); });
}

Tween Tween::Shake(Node& target, float seconds, float strength, int vibrato) {
    // The vibrato is swings per second: 10 over half a second makes 5, and there are at least 2.
    const float swings = std::max(2.f, std::round(vibrato * seconds));
    // Swing 0 is the resting point, and the reach then falls evenly. With strength 10 and 5 swings
    // it is 10, 8, 6, 4, 2, and 0 at the sixth, so the motion dies out without a jump.
    const auto extreme = [=](float swing) {
        // Turning by the golden angle never repeats a direction, and needs no random numbers.
        return swing == 0 ? Vec2{0, 0} : Rotated({strength * (1 - (swing - 1) / swings), 0}, swing * 137.5f);
    };
    // The closure carries its state from call to call. Both points start at zero, so the first
    // call takes the node's whole position as the origin.
    const auto shake = [=, &target, origin = Vec2{0, 0}, written = Vec2{0, 0}](float t) mutable {
        // Whatever else has moved the node, another shake included, moves the origin along.
        origin += target.LocalPosition() - written;
        // There is one stretch more than there are swings: the last leads from the final extreme
        // back to rest.
        const float along = t * (swings + 1);
        const float swing = std::floor(along);
        target.SetLocalPosition(t < 1 ? origin + Lerp(extreme(swing), extreme(swing + 1), along - swing)
                                      : origin);
        // Read back from the node, so that only movement from elsewhere shows up as a difference
        // in the next call.
        written = target.LocalPosition();
    };
    // Linear, because another curve would make the swings uneven in length.
    return Value(target, 0, 1, seconds, shake).SetEase(Ease::Linear);
}

Tween Tween::Tint(Graphic& target, Color to, float seconds) {
    return TweenState::Start(
        target, Pack(to), seconds, [&target] { return Pack(target.color); },
        [&target](Values value) {
            // The back curves overshoot, which would push a channel out of its range.
            value = glm::clamp(value, 0.f, 1.f);
            target.color = {value.x, value.y, value.z, value.w};
        });
}

Tween Tween::Fade(Graphic& target, float alpha, float seconds) {
    // A tint on the same graphic writes the alpha too; while both run, the one later in the list
    // has the last word.
    return TweenState::OfAlpha(target, target.color.a, alpha, seconds);
}

Tween Tween::Fade(CanvasGroup& target, float alpha, float seconds) {
    return TweenState::OfAlpha(target, target.alpha, alpha, seconds);
}

Tween Tween::Value(const Object& target, float from, float to, float seconds,
                   std::function<void(float)> set) {
    // The setter is first called when the tween advances, not here.
    return TweenState::Start(
        target, Pack(to), seconds, [from] { return Pack(from); },
        [set = std::move(set)](Values value) { set(value.x); });
}

Tween Tween::DelayedCall(const Object& target, float seconds, Action action) {
    // A tween that changes nothing and is wanted for its end alone. Even with zero seconds the
    // action waits for the next walk over the tweens.
    return TweenState::Start(target, {}, seconds, nullptr, [](Values) {}).OnComplete(std::move(action));
}

void Tween::KillAll(const Object& target) {
    for (const auto& state : Service<Tweens>()) {
        // Only marked, as this may be called from a callback; the walk skips marked tweens that it
        // has yet to reach.
        if (state->target == &target) state->ended = true;
    }
}

bool Tween::IsTweening(const Object& target) {
    return std::ranges::any_of(Service<Tweens>(),
                               [&](const auto& state) { return !state->ended && state->target == &target; });
}

Tween Tween::From(float value) const {
    return TweenState::Edit(*this, [&](TweenState& state) { state.StartFrom(Pack(value)); });
}

Tween Tween::From(Vec2 value) const {
    return TweenState::Edit(*this, [&](TweenState& state) { state.StartFrom(Pack(value)); });
}

Tween Tween::From(Color value) const {
    return TweenState::Edit(*this, [&](TweenState& state) { state.StartFrom(Pack(value)); });
}

Tween Tween::SetEase(Ease ease) const {
    return TweenState::Edit(*this, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return TweenState::Edit(*this, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return TweenState::Edit(*this, [&](TweenState& state) {
        // Zero counts as one loop; a negative count goes on for ever.
        state.loops = count == 0 ? 1 : count;
        state.loopKind = kind;
    });
}

Tween Tween::Unscaled() const {
    return TweenState::Edit(*this, [](TweenState& state) { state.unscaled = true; });
}

Tween Tween::OnComplete(Action action) const {
    return OnComplete(nullptr, std::move(action));
}

Tween Tween::OnComplete(const Object* owner, Action action) const {
    return TweenState::Edit(*this,
                            [&](TweenState& state) { state.onComplete.Add(owner, std::move(action)); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsActive();
}

// Leaves the target at the value last written and runs no completion.
void Tween::Kill() const {
    TweenState::Edit(*this, [](TweenState& state) { state.ended = true; });
}

void frame::AdvanceTweens() {
    // A snapshot: what a callback starts begins in the next frame.
    const Tweens running = Service<Tweens>();
    for (const auto& state : running) {
        // An earlier tween in this same walk may have ended this one or destroyed its target.
        if (!state->IsActive()) continue;
        try {
            state->Advance();
        } catch (const std::exception& error) {
            // A tween whose setter or callback throws ends alone, and the others still advance.
            state->ended = true;
            Log::Write(Log::Level::Error, error.what());
        }
    }
    // Also drops tweens whose target has died. It works on the live list, so those started during
    // the walk stay.
    std::erase_if(Service<Tweens>(), [](const auto& state) { return !state->IsActive(); });
}

}  // namespace engine
