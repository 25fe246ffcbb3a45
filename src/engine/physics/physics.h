#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/node.h"

class b2Body;
class b2Fixture;

namespace engine {

class ContactListener;

// Moves its node in the physics steps. Dynamic bodies with solid colliders push each other apart; kinematic
// ones push and are not pushed. There is no gravity and no spin. Setting the node's position teleports.
class Body : public Component {
public:
    bool kinematic = false;
    float mass = 1;
    // Units per second. Being pushed does not change it.
    Vec2 velocity{0, 0};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Asks the next step to carry the body there, in place of its velocity, pushing and being pushed on the
    // way. If the node is moved before that step, the target moves with it.
    void MovePosition(Vec2 target);
    // While off ("simulated" in a template), the body and its colliders meet nothing. Back on is a fresh
    // start.
    bool IsSimulated() const { return simulated_; }
    void SetSimulated(bool simulated);

private:
    friend class Collider;
    friend class Crowd;
    friend class PhysicsWorld;

    bool TakesPart() const { return simulated_ && IsRunning(); }
    void Interrupt();

    // Only while it has a solid collider.
    b2Body* rigid_ = nullptr;
    std::optional<Vec2> requestedMove_;
    Vec2 stepStart_{0, 0};
    int slot_ = -1;
    uint32_t interruptions_ = 0;
    bool simulated_ = true;
};

// A shape that follows its node's place, rotation and scale. It belongs to the nearest `Body` on or above its
// node, and needs none. Its layer is its node's. Scaled to nothing, it meets nothing.
class Collider : public Component {
public:
    // A trigger only reports overlaps.
    bool isTrigger = false;
    Vec2 offset{0, 0};

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;
    friend class Crowd;
    friend class PhysicsWorld;

    struct Ancestor {
        const Node* node;
        size_t componentCount;
    };
    struct Listener {
        Ref<Component> component;
        ContactListener* hooks;
    };

    virtual Shape WorldShape() const = 0;

    bool IsAttachmentCurrent() const;
    // Finds the body and the listeners.
    void Attach();
    bool TakesPart() const { return IsRunning() && (!body_ || body_.Get()->TakesPart()); }
    // Whether nothing has switched it, or its body, since its stint began.
    bool IsInStint() const;

    // What `Attach` saw: the count of components on the collider's own node (none before it has looked), and
    // the nodes above that it looked at, upwards. Most colliders sit on their body's node and need no list.
    size_t ownComponentCount_ = SIZE_MAX;
    std::vector<Ancestor> ancestorsAbove_;
    std::vector<Listener> listeners_;
    Ref<Body> body_;
    // Where `body_` was when it was found, only to fetch its memory early.
    const Body* bodyHint_ = nullptr;
    // Only while it is solid.
    b2Fixture* fixture_ = nullptr;
    Shape fixtureShape_;
    // Numbers one unbroken stretch of taking part, to which contacts belong; 0 between two.
    uint64_t stint_ = 0;
    uint32_t bodyInterruptions_ = 0;
    int slot_ = -1;
    bool wasTrigger_ = false;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;

private:
    Shape WorldShape() const override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    void Describe(Fields& fields) override;

private:
    Shape WorldShape() const override;
};

// A component that also derives from this hears the contacts of the colliders on its node, and of those that
// belong to its node's body. Contacts come after the step, in a stable order: the start in one step, a stay
// in each later one, and the end, also when the other side was switched off (but not destroyed). Only a
// running component hears. Anything may be switched inside.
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
// Layers are 0..15. Colliders on any other meet nothing.
void SetLayerRule(int layerA, int layerB, LayerRule rule);

// While off, no body moves and no contact is reported; `FixedUpdate` hooks still run.
void SetRunning(bool running);

}  // namespace Physics

}  // namespace engine
