/*
 * Moves plain Box2D circles after a target by velocity alone. Chase aims the bodies and Step lets
 * the solver act on that, so each step needs its own Chase first. The world owns the bodies, and
 * the class keeps bare pointers to them.
 */
#include "bench/bare_crowd.h"

#include "engine/core/time.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kVelocityIterations = 3;
constexpr int kPositionIterations = 2;
constexpr float kTargetRadius = 0.3f;

Vec2 PositionOf(const b2Body& body) {
    return {body.GetPosition().x, body.GetPosition().y};
}

void SetVelocity(b2Body& body, Vec2 velocity) {
    body.SetLinearVelocity({velocity.x, velocity.y});
}

}  // namespace

BareCrowd::BareCrowd(Vec2 target) : target_(MakeCircle(b2_kinematicBody, target, kTargetRadius)) {
    // A body at rest would drop out of the solver's work and make the crowd look cheaper.
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
}

b2Body* BareCrowd::MakeCircle(b2BodyType type, Vec2 position, float radius) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {position.x, position.y};
    definition.fixedRotation = true;
    b2Body* body = world_.CreateBody(&definition);
    b2CircleShape circle;
    circle.m_radius = radius;
    body->CreateFixture(&circle, 1)->SetFriction(0);
    return body;
}

void BareCrowd::Add(Vec2 position, float radius, float speed) {
    chasers_.push_back({MakeCircle(b2_dynamicBody, position, radius), speed});
}

void BareCrowd::Chase(Vec2 target) {
    // Distance over one step's time: the target covers the whole way in the coming step.
    SetVelocity(*target_, (target - PositionOf(*target_)) / Time::kStep);
    for (const auto& [body, speed] : chasers_) {
        SetVelocity(*body, Normalized(target - PositionOf(*body)) * speed);
    }
}

void BareCrowd::Step() {
    world_.Step(Time::kStep, kVelocityIterations, kPositionIterations);
}

}  // namespace bench
