#pragma once

#include "engine/core/curve.h"
#include "engine/render/graphic.h"

// Lengths here are the world's: units on the battlefield, pixels in the UI. What is random in them never
// draws from the game's own sequence.
namespace engine {

// A ribbon through points. The sprite, if any, is stretched along it, once from end to end.
class LineRenderer : public Graphic {
public:
    List<Vec2> points;
    bool worldSpace = true;
    bool loop = false;
    float width = 0.1f;
    Sprite sprite;
    // Above 0 the line crackles like lightning, this far to either side.
    float jitter = 0;
    // How far the sprite is shifted back along the line, in lengths of the sprite; it wraps round.
    float textureOffset = 0;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

private:
    std::vector<Vec2> WorldPoints() const;
};

// A ribbon that thins and fades behind its node. Enabling it starts a new one.
class TrailRenderer : public Graphic {
public:
    float seconds = 0.3f;
    float width = 0.2f;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    void OnEnable() override { Clear(); }
    void LateUpdate() override;

    void Clear();

private:
    struct Mark {
        Vec2 position;
        float age;
    };
    // Oldest first.
    std::vector<Mark> marks_;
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

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Play();
    // Those already out live on.
    void Stop() { emitting_ = false; }
    // Until the last particle is gone.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

private:
    // As it was born: where it is now follows from its age, and is worked out only for drawing.
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        float size;
        float spin;
        float life;
        float age = 0;
    };

    void Emit(int count);
    // The node's place, turn and mirroring, without its scale.
    Transform Emitter() const;
    Vec2 PlaceOf(const Particle& particle, const Transform& emitter) const;

    std::vector<Particle> particles_;
    uint64_t born_ = 0;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool inUi_ = false;
};

}  // namespace engine
