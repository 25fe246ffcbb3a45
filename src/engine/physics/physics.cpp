/*
 * Runs the physics step and defines the components that take part in it. Components enter and
 * leave the world's lists as they are enabled and disabled; everything else is found out by
 * looking at them in the next step. A step first refreshes each collider's body, listeners, stint
 * and mirror, then moves the bodies through the crowd solver, and last reports contacts from the
 * places reached. Stints tie this together: a collider that was interrupted gets a new number, so
 * its old contacts end and new ones start.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_fixture.h>

#include "engine/frame_steps.h"
#include "engine/physics/contacts.h"
#include "engine/physics/crowd.h"
#include "engine/physics/walk.h"
#include "engine/scene/fields.h"

namespace engine {

// The running bodies and colliders. Nothing tells it of a changed field or transform: each step looks.
class PhysicsWorld {
public:
    bool running = true;

    void Add(Body& body) { Enlist(bodies_, body); }
    void Remove(Body& body) { Delist(bodies_, body); }
    void Add(Collider& collider) { Enlist(colliders_, collider); }
    void Remove(Collider& collider) {
        // Done at once and not in the next step, so that contacts still to be told in this one no
        // longer hold.
        EndStint(collider);
        Delist(colliders_, collider);
    }

    void SetLayerRule(int a, int b, Physics::LayerRule rule) {
        if (!IsLayer(a) || !IsLayer(b)) ThrowOutOfRange(IsLayer(a) ? b : a, kLayerCount);
        // `Report` sets both relations, `Silent` only the pushing and `Ignore` neither.
        crowd_.pushing.Set(a, b, rule != Physics::LayerRule::Ignore);
        contacts_.reported.Set(a, b, rule == Physics::LayerRule::Report);
    }

    void Step() {
        if (!running) {
            for (Body* body : bodies_) {
                // Otherwise a move asked for during the pause would be carried out when it ends.
                body->requestedMove_.reset();
            }
            return;
        }
        // All mirrors must be current before a body moves. Listeners run only in the last call,
        // after it has read the list, so they may enable and disable colliders.
        WalkAhead(colliders_, FetchParts, FetchFurther, [this](Collider& collider) { Refresh(collider); });
        MoveBodies();
        contacts_.Report(colliders_);
    }

private:
    template <class T>
    static void Enlist(std::vector<T*>& list, T& item) {
        item.slot_ = static_cast<int>(list.size());
        list.push_back(&item);
    }

    template <class T>
    static void Delist(std::vector<T*>& list, T& item) {
        if (item.slot_ < 0) return;
        // The last item fills the hole: taking B from A, B, C, D gives A, D, C. When the item is
        // itself the last, its slot is written here first, so -1 has to come at the end.
        list[item.slot_] = list.back();
        list.back()->slot_ = item.slot_;
        list.pop_back();
        item.slot_ = -1;
    }

    void EndStint(Collider& collider) {
        collider.stint_ = 0;
        crowd_.Remove(collider);
    }

    void RefreshAttachment(Collider& collider) {
        if (collider.IsAttachmentCurrent()) return;
        // Another body means other contacts. If only components or ancestors changed, the stint
        // and its contacts go on.
        if (collider.node->GetInParent<Body>() != collider.body_) EndStint(collider);
        // Before `Attach`, because `Remove` finds the old body through `body_` to clear its
        // `rigid_`.
        crowd_.Remove(collider);
        collider.Attach();
    }

    void Refresh(Collider& collider) {
        RefreshAttachment(collider);
        if (!collider.TakesPart() || !IsLayer(collider.node->layer)) return EndStint(collider);
        if (!collider.IsInStint()) {
            // Also drops the fixture of a solid collider that has become a trigger.
            EndStint(collider);
            // Counted up before use, so the first stint is 1 and 0 keeps meaning none.
            collider.stint_ = ++lastStint_;
            collider.wasTrigger_ = collider.isTrigger;
            if (collider.body_) collider.bodyInterruptions_ = collider.body_->interruptions_;
        }
        if (!collider.isTrigger) crowd_.Mirror(collider);
    }

    // What a step reads of each collider and body: a crowd's worth no longer lies in the cache by then.
    static void FetchParts(const Collider& collider) {
        __builtin_prefetch(collider.node);
        __builtin_prefetch(collider.fixture_);
        __builtin_prefetch(collider.ancestorsAbove_.data());
        // May point to a body that is gone. A prefetch does not fault on a bad address, and
        // nothing reads through it.
        __builtin_prefetch(collider.bodyHint_);
    }
    static void FetchFurther(const Collider& collider) {
        if (collider.fixture_) __builtin_prefetch(collider.fixture_->GetBody());
    }
    static void FetchBodyParts(const Body& body) {
        __builtin_prefetch(body.node);
        __builtin_prefetch(body.rigid_);
    }

    // Nodes are moved by the way they went, not to a place, so that a body below another follows it.
    void MoveBodies() {
        moves_.clear();
        WalkAhead(bodies_, FetchBodyParts, [this](Body& body) {
            // A requested move replaces the velocity for one step and is used up by it.
            Vec2 move = std::exchange(body.requestedMove_, {}).value_or(body.velocity * Time::kStep);
            // The dot product is finite only if both parts are, so one test covers infinity and
            // NaN in either.
            if (!body.simulated_ || !std::isfinite(Dot(move, move))) move = {0, 0};
            if (body.rigid_) crowd_.Aim(body, move);
            // Pushed for mirrored bodies too, so that the index equals `slot_` in the second walk.
            moves_.push_back(move);
        });
        crowd_.Step();
        WalkAhead(bodies_, FetchBodyParts, [this](Body& body) {
            const Vec2 move = body.rigid_ ? Crowd::Travelled(body) : moves_[body.slot_];
            if (move != Vec2{0, 0}) body.node->Translate(move);
        });
    }

    // Each item's `slot_` is its index in its list.
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Vec2> moves_;
    Crowd crowd_;
    Contacts contacts_;
    uint64_t lastStint_ = 0;
};

void frame::StepPhysics() {
    Service<PhysicsWorld>().Step();
}

void Physics::SetLayerRule(int layerA, int layerB, LayerRule rule) {
    Service<PhysicsWorld>().SetLayerRule(layerA, layerB, rule);
}

void Physics::SetRunning(bool running) {
    Service<PhysicsWorld>().running = running;
}

REGISTER_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    OPTIONAL(kinematic, mass, velocity);
}

void Body::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() {
    // Colliders below may still be running, and the body may be back before the next step. The
    // raised count ends their stints even then.
    Interrupt();
    Service<PhysicsWorld>().Remove(*this);
}

void Body::MovePosition(Vec2 target) {
    // Kept as a way, not a place: from (2, 0) to (5, 0) stores (3, 0), and a node moved to (4, 0)
    // in the meantime ends up at (7, 0). A later call replaces an earlier one.
    if (simulated_ && node->IsActiveInHierarchy()) requestedMove_ = target - node->Position();
}

void Body::SetSimulated(bool simulated) {
    // Only the change from on to off interrupts; switching on needs nothing, as the count already
    // differs from what the colliders noted.
    if (std::exchange(simulated_, simulated) && !simulated) Interrupt();
}

void Body::Interrupt() {
    ++interruptions_;
    requestedMove_.reset();
}

void Collider::Describe(Fields& fields) {
    OPTIONAL(isTrigger, offset);
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

// Compares the parent chain and the component counts with what `Attach` noted, which spares
// searching for components in each step.
bool Collider::IsAttachmentCurrent() const {
    if (node->Components().size() != ownComponentCount_) return false;
    const Node* at = node;
    for (const Ancestor& ancestor : ancestorsAbove_) {
        at = at->Parent().Get();
        // A chain that has become shorter gives null here, which differs from the noted node
        // before it is followed.
        if (at != ancestor.node || at->Components().size() != ancestor.componentCount) return false;
    }
    // Nothing above the body matters. Without one, the search went up to the root, so a parent
    // above the last node is new.
    return body_ || !at->Parent();
}

void Collider::Attach() {
    body_ = nullptr;
    ancestorsAbove_.clear();
    listeners_.clear();
    for (const Node* at = node; at && !body_; at = at->Parent().Get()) {
        if (at == node) {
            ownComponentCount_ = at->Components().size();
        } else {
            ancestorsAbove_.push_back({at, at->Components().size()});
        }
        body_ = at->Get<Body>();
        bodyHint_ = body_.Get();
        // Nodes between the collider and its body are noted, but their listeners do not hear it.
        if (at != node && !body_) continue;
        for (const auto& component : at->Components()) {
            auto* hooks = dynamic_cast<ContactListener*>(component.get());
            if (hooks) listeners_.push_back({component.get(), hooks});
        }
    }
}

// Compares with what `Refresh` noted when the stint began, so a body switched off and on again
// between two steps is noticed.
bool Collider::IsInStint() const {
    const Body* body = body_.Get();
    return stint_ && wasTrigger_ == isTrigger && (!body || body->interruptions_ == bodyInterruptions_);
}

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    OPTIONAL(radius);
}

// Under an uneven scale the longer axis counts.
Shape CircleCollider::WorldShape() const {
    const Transform& world = node->WorldTransform();
    // Squares are compared so that one root is enough. A scale of 2 by 3 turns a radius of 0.5
    // into 1.5.
    const float scale = std::sqrt(std::max(Dot(world.x, world.x), Dot(world.y, world.y)));
    return Shape::Circle(world(offset), radius * scale);
}

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    OPTIONAL(size);
}

Shape BoxCollider::WorldShape() const {
    const Transform& world = node->WorldTransform();
    // The lengths of the axes are the scale: a size of 2 by 1 under a scale of 3 by 2 gives halves
    // of 3 and 1. A negative size counts as positive.
    const Vec2 half{Length(world.x) * std::abs(size.x) / 2, Length(world.y) * std::abs(size.y) / 2};
    return {world(offset), half, Normalized(world.x), true};
}

}  // namespace engine
