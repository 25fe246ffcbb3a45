#pragma once

#include <box2d/b2_world.h>

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace engine {

// Pushes solid colliders apart. It mirrors them in a Box2D world, whose bodies never turn and get their
// velocities anew for each step; no game code runs while that world is locked.
class Crowd {
public:
    LayerPairs pushing;

    Crowd();

    // Adds a solid collider, or brings its mirror up to date.
    void Mirror(Collider& collider);
    void Remove(Collider& collider);

    // For a body with a mirrored collider: how far it wants to go in the step, and how far it got.
    void Aim(Body& body, Vec2 move);
    void Step();
    static Vec2 Travelled(const Body& body);

private:
    void Add(Collider& collider, const Shape& shape, Vec2 origin);
    void Place(b2Body& rigid, Vec2 position);
    b2Vec2 Nudged(Vec2 position);

    b2World world_{{0, 0}};
    float nudgeDegrees_ = 0;
};

}  // namespace engine
