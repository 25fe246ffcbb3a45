/*
 * Uses a Box2D world as a solver that only pushes solid colliders apart. In each step the caller
 * mirrors the colliders, aims every body that has a mirror, steps the world once and then reads
 * how far each body got. Nodes are read here but never moved; the caller adds the way travelled to
 * them. A body's colliders share one rigid body, while a collider without a body gets a static one
 * to itself.
 */
#include "engine/physics/crowd.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {
namespace {

// A crowd needs no stiff stacks, and its impulses carry over from step to step.
constexpr int kVelocityIterations = 3;
constexpr int kPositionIterations = 2;

// Box2D cannot part two circles with one centre, so each mirror stands this far off its node, in a direction
// of its own. The node never sees the offset.
constexpr float kNudge = 0.0005f;
constexpr float kGoldenAngle = 137.50776f;
// A smaller difference between a node and its mirror is the nudge or rounding.
constexpr float kTolerance = 0.002f;
// Box2D caps a step's way at `b2_maxTranslation`; the rest of a longer one is jumped.
constexpr float kLongestMove = 0.95f * b2_maxTranslation;
// Box2D takes a mass of zero or less as 1, which would make a weightless body heavy.
constexpr float kLeastMass = 0.0001f;

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 PositionOf(const b2Body& rigid) {
    return {rigid.GetPosition().x, rigid.GetPosition().y};
}

bool IsNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

// A box turned by half a circle is the same box, so the opposite axis matches too.
bool IsNear(const Shape& a, const Shape& b) {
    return IsNear(a.center, b.center) && IsNear(a.half, b.half) &&
           (IsNear(a.axis, b.axis) || IsNear(a.axis, -b.axis));
}

void Reshape(b2Shape& target, const Shape& shape) {
    if (shape.isBox) {
        static_cast<b2PolygonShape&>(target).SetAsBox(shape.half.x, shape.half.y, ToBox2d(shape.center),
                                                      std::atan2(shape.axis.y, shape.axis.x));
    } else {
        static_cast<b2CircleShape&>(target).m_p = ToBox2d(shape.center);
        target.m_radius = shape.half.x;
    }
}

}  // namespace

// Bodies stay awake because they are steered anew in each step. No forces are applied, so there
// are none to clear.
Crowd::Crowd() {
    world_.SetAllowSleeping(false);
    world_.SetContinuousPhysics(false);
    world_.SetAutoClearForces(false);
}

void Crowd::Mirror(Collider& collider) {
    Shape shape = collider.WorldShape();
    if (shape.IsVoid()) return Remove(collider);
    const Body* body = collider.body_.Get();
    const Vec2 origin = body ? body->node->Position() : shape.center;
    // Relative to the origin, the shape stays the same while its body travels. With the body at
    // (10, 5) and the collider at (11, 5), the centre is (1, 0) wherever the body goes. Rotation
    // goes into the shape, as the rigid body has none.
    shape.center -= origin;

    if (!collider.fixture_) Add(collider, shape, origin);
    b2Fixture& fixture = *collider.fixture_;
    b2Body& rigid = *fixture.GetBody();
    // Compared with what the fixture was last given, not with the last step, so slow changes add
    // up until they count.
    if (!IsNear(shape, collider.fixtureShape_)) {
        // In place, which keeps the contacts; setting the transform refreshes the bounds.
        Reshape(*fixture.GetShape(), shape);
        collider.fixtureShape_ = shape;
        rigid.SetTransform(rigid.GetPosition(), 0);
    }
    // True only when something other than the step moved the node, since a step moves both by the
    // same way.
    if (!IsNear(origin, PositionOf(rigid))) Place(rigid, origin);

    b2Filter filter;
    filter.categoryBits = 1 << collider.node->layer;
    filter.maskBits = pushing.Mask(collider.node->layer);
    const b2Filter& current = fixture.GetFilterData();
    // Setting a filter makes Box2D check the fixture's contacts again, so it is done only on a
    // change.
    if (filter.categoryBits != current.categoryBits || filter.maskBits != current.maskBits) {
        fixture.SetFilterData(filter);
    }
}

void Crowd::Add(Collider& collider, const Shape& shape, Vec2 origin) {
    Body* body = collider.body_.Get();
    b2Body* rigid = body ? body->rigid_ : nullptr;
    if (!rigid) {
        b2BodyDef definition;
        definition.type = body ? b2_dynamicBody : b2_staticBody;
        definition.position = Nudged(origin);
        definition.fixedRotation = true;
        rigid = world_.CreateBody(&definition);
        if (body) body->rigid_ = rigid;
    }

    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& outline = shape.isBox ? static_cast<b2Shape&>(box) : circle;
    Reshape(outline, shape);
    b2FixtureDef definition;
    // Box2D clones the shape, so a local one will do. The density stays 0, as `Aim` sets the mass.
    definition.shape = &outline;
    definition.friction = 0;
    collider.fixture_ = rigid->CreateFixture(&definition);
    collider.fixtureShape_ = shape;
}

void Crowd::Remove(Collider& collider) {
    if (!collider.fixture_) return;
    b2Body* rigid = collider.fixture_->GetBody();
    rigid->DestroyFixture(std::exchange(collider.fixture_, nullptr));
    // Other colliders of the same body still need it. With the last one gone, `rigid_` must be
    // cleared or it would dangle.
    if (rigid->GetFixtureList()) return;
    world_.DestroyBody(rigid);
    if (collider.body_) collider.body_->rigid_ = nullptr;
}

void Crowd::Aim(Body& body, Vec2 move) {
    b2Body& rigid = *body.rigid_;
    const b2BodyType type = body.kinematic ? b2_kinematicBody : b2_dynamicBody;
    // A change of type drops the contacts and computes the mass anew, so it comes before the mass
    // and only when needed.
    if (rigid.GetType() != type) rigid.SetType(type);
    const float mass = std::max(kLeastMass, body.mass);
    if (!body.kinematic && rigid.GetMass() != mass) {
        const b2MassData data{mass, {0, 0}, 0};
        rigid.SetMassData(&data);
    }

    // Noted before any jump, so that `Travelled` counts the jumped part as well.
    body.stepStart_ = PositionOf(rigid);
    if (Dot(move, move) > kLongestMove * kLongestMove) {
        // Were the longest move 1.9, a move of 10 would jump 8.1 and leave 1.9 to the solver.
        const Vec2 last = Normalized(move) * kLongestMove;
        rigid.SetTransform(ToBox2d(body.stepStart_ + move - last), 0);
        move = last;
    }
    // Overwrites what pushes left of the last velocity; unhindered, the body covers exactly
    // `move`.
    rigid.SetLinearVelocity(ToBox2d(move / Time::kStep));
}

void Crowd::Step() {
    world_.Step(Time::kStep, kVelocityIterations, kPositionIterations);
}

// Holds between `Step` and the next `Aim`. As a difference of two mirror positions it is free of
// the nudge.
Vec2 Crowd::Travelled(const Body& body) {
    return PositionOf(*body.rigid_) - body.stepStart_;
}

void Crowd::Place(b2Body& rigid, Vec2 position) {
    rigid.SetTransform(Nudged(position), 0);
}

b2Vec2 Crowd::Nudged(Vec2 position) {
    // Successive directions lie far apart: about 137.5, 275 and 52.5 degrees. The remainder keeps
    // the sum small and so precise.
    nudgeDegrees_ = std::fmod(nudgeDegrees_ + kGoldenAngle, 360.f);
    return ToBox2d(position + Rotated({kNudge, 0}, nudgeDegrees_));
}

}  // namespace engine
