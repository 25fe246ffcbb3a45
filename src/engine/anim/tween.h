#pragma once

#include "engine/core/names.h"
#include "engine/scene/node.h"

namespace engine {

class CanvasGroup;
class Graphic;
struct TweenState;

NAMED_ENUM(Ease, Linear, OutSine, OutQuad, InOutQuad, InBack, OutBack);
float Eased(Ease ease, float t);

// A value moving over time; this is a handle, harmless once the tween has ended. A tween reads its start
// value when it first advances, eases OutQuad, goes on while its target is hidden and dies with it.
//
//     Tween::Scale(*frame, 1, 0.25f).From(0).SetEase(Ease::OutBack).OnComplete([this] { ... });
class Tween {
public:
    enum class Loop { Restart, Yoyo };

    static Tween Move(Node& target, Vec2 to, float seconds);
    static Tween LocalMove(Node& target, Vec2 to, float seconds);
    static Tween LocalMoveX(Node& target, float to, float seconds);
    static Tween LocalMoveY(Node& target, float to, float seconds);
    static Tween AnchoredMove(Node& target, Vec2 to, float seconds);
    static Tween SizeDelta(Node& target, Vec2 to, float seconds);
    static Tween Scale(Node& target, Vec2 to, float seconds);
    static Tween Scale(Node& target, float to, float seconds);
    static Tween LocalRotate(Node& target, float degrees, float seconds);
    // Shakes the local position, fading out, and ends where it began.
    static Tween Shake(Node& target, float seconds, float strength, int vibrato = 10);
    static Tween Tint(Graphic& target, Color to, float seconds);
    static Tween Fade(Graphic& target, float alpha, float seconds);
    static Tween Fade(CanvasGroup& target, float alpha, float seconds);
    static Tween Value(const Object& target, float from, float to, float seconds,
                       std::function<void(float)> set);
    static Tween DelayedCall(const Object& target, float seconds, Action action);

    // Ends the tweens of exactly this object (a node's are not its components'), without their completions.
    static void KillAll(const Object& target);
    static bool IsTweening(const Object& target);

    Tween() = default;

    // The start value, applied at once. A number serves for both axes.
    Tween From(float value) const;
    Tween From(Vec2 value) const;
    Tween From(Color value) const;
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // -1 loops for ever.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    // Ignores the time scale.
    Tween Unscaled() const;
    // The action may capture the target. To capture another object, name it: the action dies with it.
    Tween OnComplete(Action action) const;
    Tween OnComplete(const Object* owner, Action action) const;

    bool IsActive() const;
    void Kill() const;

private:
    friend struct TweenState;
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
