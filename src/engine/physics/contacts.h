#pragma once

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace engine {

// Finds what touches after a step and tells the listeners. It works on the shapes alone, so the kind of body
// makes no difference, and it never looks at a pair of layers that is not reported.
class Contacts {
public:
    LayerPairs reported;

    // Ends come first, then starts and stays; each in the order in which the colliders joined in.
    void Report(const std::vector<Collider*>& colliders);

private:
    enum class Phase { Enter, Stay, Exit };
    // The two colliders' stints, the lower first.
    using Key = std::pair<uint64_t, uint64_t>;

    struct Placed {
        Shape shape;
        Collider* collider;
    };
    struct Extent {
        Rect bounds;
        int placed;
    };
    struct Touch {
        Key key;
        Collider* first;
        Collider* second;
    };
    struct Contact {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
        bool isSolid;
        // Whether its start has been reported.
        bool started = false;
    };
    // Sorted by left edge.
    using Layer = std::vector<Extent>;

    void Place(const std::vector<Collider*>& colliders);
    void Sort(Layer& layer);
    void FindTouches();
    void Sweep(const Layer& a, const Layer& b);
    void Scan(const Extent& extent, const Layer& layer, size_t from);
    void Test(const Placed& a, const Placed& b);
    void MatchWithLastStep();
    static bool StillHolds(const Contact& contact);
    static void Tell(const Contact& contact, Phase phase);
    static void Tell(const Collider& collider, const Ref<Collider>& other, bool isSolid, Phase phase);

    std::vector<Contact> current_;
    // The rest lives for one step, and is kept for its memory.
    std::vector<Contact> previous_;
    std::vector<Placed> placed_;
    std::array<Layer, kLayerCount> layers_;
    Layer dealt_;
    std::vector<int> stripEnds_;
    std::vector<Touch> touches_;
};

}  // namespace engine
