#pragma once

#include "engine/scene/node.h"

namespace engine {

// Moves its node in the physics steps. Dynamic bodies with solid colliders push each other apart; kinematic
// ones push and are not pushed. There is no gravity and no spin. Setting the node's position teleports.
class Body : public Component {
public:
    bool kinematic = false;
    float mass = 1;
    // Units per second.
    Vec2 velocity{0, 0};

    void Describe(Fields& fields) override;

    // Asks the next step to carry the body there, pushing and being pushed on the way.
    void MovePosition(Vec2 target);
    // While off ("simulated" in a template), the body and its colliders meet nothing. Back on is a fresh
    // start.
    bool IsSimulated() const;
    void SetSimulated(bool simulated);
};

// A shape that follows its node's place, rotation and scale. It belongs to the nearest `Body` on or above its
// node, and needs none. Its layer is its node's.
class Collider : public Component {
public:
    // A trigger only reports overlaps.
    bool isTrigger = false;
    Vec2 offset{0, 0};

    void Describe(Fields& fields) override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    void Describe(Fields& fields) override;
};

// A component that also derives from this hears the contacts of the colliders on its node, and of those that
// belong to its node's body. Contacts come after the step, in a stable order: the start in one step, a stay
// in each later one, and the end, also when the other side was switched off. Anything may be switched inside.
class ContactListener {
public:
    // One of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Both are solid.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

namespace Physics {

enum class LayerRule {
    // The default.
    Report,
    // Solid colliders push each other and nobody is told: what a crowd costs least with.
    Silent,
    Ignore,
};
// Layers are 0..15.
void SetLayerRule(int layerA, int layerB, LayerRule rule);

// While off, no body moves and no contact is reported; `FixedUpdate` hooks still run.
void SetRunning(bool running);

// The colliders of that layer that overlap the circle now, oldest first.
List<Ref<Collider>> OverlapCircle(Vec2 center, float radius, int layer);

}  // namespace Physics

}  // namespace engine
