#pragma once

#include "engine/core/curve.h"
#include "engine/render/graphic.h"

// Lengths here are the world's: units on the battlefield, pixels in the UI. What is random in them never
// draws from the game's own sequence.
namespace engine {

// A ribbon through points. The sprite, if any, is stretched along it.
class LineRenderer : public Graphic {
public:
    List<Vec2> points;
    bool worldSpace = true;
    bool loop = false;
    float width = 0.1f;
    Sprite sprite;
    // Above 0 the line crackles like lightning, this far to either side.
    float jitter = 0;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;
};

// A ribbon that thins and fades behind its node. Enabling it starts a new one.
class TrailRenderer : public Graphic {
public:
    float seconds = 0.3f;
    float width = 0.2f;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    void Clear();
};

// Emits small pictures. Pairs are ranges that each particle draws from.
class Particles : public Graphic {
public:
    Sprite sprite;
    bool playOnEnable = true;
    // So many at once when it starts, then `rate` a second for `duration` seconds (0: for ever).
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Vec2 life{0.5f, 0.5f};
    Vec2 speed{1, 1};
    Vec2 size{0.2f, 0.2f};
    // Degrees anticlockwise from +x, and degrees a second.
    Vec2 angle{0, 360};
    Vec2 spin{0, 0};
    // They are born anywhere within this radius, plus anywhere within this box.
    float radius = 0;
    Vec2 box{0, 0};
    Vec2 gravity{0, 0};
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    // Over a life of 0..1. Without keys the size holds and the alpha fades out.
    Curve sizeOverLife;
    Curve alphaOverLife;
    // Whether they stay behind when the node moves.
    bool worldSpace = false;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    void Play();
    // Those already out live on.
    void Stop();
    bool IsPlaying() const;
};

}  // namespace engine
