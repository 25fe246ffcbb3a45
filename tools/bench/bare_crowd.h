#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"

namespace bench {

// The least that a crowd can cost: circles that chase a target in a Box2D world with the engine's solver
// settings, and nothing else.
class BareCrowd {
public:
    explicit BareCrowd(engine::Vec2 target);

    void Add(engine::Vec2 position, float radius, float speed);
    // Sets the velocities for the next step.
    void Chase(engine::Vec2 target);
    void Step();

private:
    struct Chaser {
        b2Body* body;
        float speed;
    };

    b2Body* MakeCircle(b2BodyType type, engine::Vec2 position, float radius);

    b2World world_{{0, 0}};
    b2Body* target_;
    std::vector<Chaser> chasers_;
};

}  // namespace bench
