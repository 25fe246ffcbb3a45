/*
 * Turns the collider shapes of one step into enter, stay and exit calls. Shapes are dealt to their
 * layers and sorted by left edge; a sweep then finds the pairs whose bounds meet, and an exact
 * test keeps those that touch. A merge with the last step's contacts tells starts, stays and ends
 * apart. It relies on touches and contacts sharing one order, by stint pair, which is also the
 * order of the calls. Raw collider pointers serve only until the first listener runs; what
 * outlives that is held by `Ref`.
 */
#include "engine/physics/contacts.h"

#include <span>

#include "engine/core/log.h"
#include "engine/physics/walk.h"

namespace engine {
namespace {

// Solids that were pushed apart to within this still touch.
constexpr float kSolidGap = 0.03f;

}  // namespace

void Contacts::Report(const std::vector<Collider*>& colliders) {
    Place(colliders);
    FindTouches();
    MatchWithLastStep();

    // A contact whose start was never told, because an earlier listener had switched a side off,
    // ends without a call too.
    for (const Contact& ended : previous_) {
        if (ended.started) Tell(ended, Phase::Exit);
    }
    for (Contact& contact : current_) {
        if (!StillHolds(contact)) continue;
        Tell(contact, std::exchange(contact.started, true) ? Phase::Stay : Phase::Enter);
    }
}

void Contacts::Place(const std::vector<Collider*>& colliders) {
    placed_.clear();
    for (Layer& layer : layers_) {
        layer.clear();
    }
    const auto fetchNode = [](const Collider& collider) { __builtin_prefetch(collider.node); };
    WalkAhead(colliders, fetchNode, [this](Collider& collider) {
        // `PhysicsWorld::Refresh` leaves no stint to a collider on a layer out of range, so from
        // here on the layer can index the arrays.
        if (!collider.stint_ || !reported.Mask(collider.node->layer)) return;
        const Shape shape = collider.WorldShape();
        if (shape.IsVoid()) return;
        Rect bounds = shape.Bounds();
        // Growing one side is enough, as the left one of two neighbours reaches over the gap: 0..1
        // becomes 0..1.03 and meets 1.02..2.
        bounds.max += kSolidGap;
        layers_[collider.node->layer].push_back({bounds, static_cast<int>(placed_.size())});
        placed_.push_back({shape, &collider});
    });
    for (Layer& layer : layers_) {
        Sort(layer);
    }
}

// Dealing into narrow strips first leaves next to nothing to compare.
void Contacts::Sort(Layer& layer) {
    if (layer.size() < 2) return;
    const auto left = [](const Extent& extent) { return extent.bounds.min.x; };
    const auto [first, last] = std::ranges::minmax(layer, {}, left);
    // The added 1 keeps the divisor above zero when all left edges are equal, and the strip within
    // the array. Five extents that begin between 0 and 7 get 4 / 8 = 0.5 strips per unit, so the
    // last one falls in strip 3.
    const double stripsPerUnit = (layer.size() - 1) / (static_cast<double>(left(last)) - left(first) + 1);
    const auto strip = [&, from = static_cast<double>(left(first))](const Extent& extent) {
        return static_cast<int>((left(extent) - from) * stripsPerUnit);
    };

    stripEnds_.assign(layer.size(), 0);
    for (const Extent& extent : layer) {
        ++stripEnds_[strip(extent)];
    }
    int dealtBefore = 0;
    // Turns counts into the index where each strip starts: 2, 0, 3 become 0, 2, 2. Dealing then
    // moves each on to its strip's end, here 2, 2, 5.
    for (int& count : stripEnds_) {
        dealtBefore += std::exchange(count, dealtBefore);
    }
    dealt_.resize(layer.size());
    for (const Extent& extent : layer) {
        dealt_[stripEnds_[strip(extent)]++] = extent;
    }
    int begin = 0;
    for (const int end : stripEnds_) {
        if (end - begin > 1) std::ranges::sort(dealt_.begin() + begin, dealt_.begin() + end, {}, left);
        begin = end;
    }
    layer.swap(dealt_);
}

void Contacts::FindTouches() {
    touches_.clear();
    for (int a = 0; a < kLayerCount; ++a) {
        const Layer& layer = layers_[a];
        if (reported.Has(a, a)) {
            for (size_t i = 0; i < layer.size(); ++i) {
                Scan(layer[i], layer, i + 1);
            }
        }
        for (int b = a + 1; b < kLayerCount; ++b) {
            if (reported.Has(a, b)) Sweep(layer, layers_[b]);
        }
    }
    // No two keys are equal, since stints are unique and each pair is tested once.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });
}

// From left to right, each extent meets those of the other layer that begin within its width.
void Contacts::Sweep(const Layer& a, const Layer& b) {
    // Whichever begins further left scans the other layer from its cursor on. Those before the
    // cursor have already done their own scan, so no pair is met twice.
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i].bounds.min.x < b[j].bounds.min.x) {
            Scan(a[i++], b, j);
        } else {
            Scan(b[j++], a, i);
        }
    }
}

void Contacts::Scan(const Extent& extent, const Layer& layer, size_t from) {
    const Rect bounds = extent.bounds;
    for (const Extent& other : std::span(layer).subspan(from)) {
        // All later ones begin even further right.
        if (other.bounds.min.x > bounds.max.x) break;
        // As one comparison, which nearly always fails and so is predicted well.
        if (std::max(bounds.min.y, other.bounds.min.y) <= std::min(bounds.max.y, other.bounds.max.y)) {
            Test(placed_[extent.placed], placed_[other.placed]);
        }
    }
}

void Contacts::Test(const Placed& a, const Placed& b) {
    Collider* first = a.collider;
    Collider* second = b.collider;
    if (first->listeners_.empty() && second->listeners_.empty()) return;
    if (!a.shape.Touches(b.shape, first->isTrigger || second->isTrigger ? 0 : kSolidGap)) return;
    // Two colliders without a body are not of the same body, hence the first check.
    if (first->body_ && first->body_ == second->body_) return;
    // Gives a pair the same key whichever side the sweep came from.
    if (first->stint_ > second->stint_) std::swap(first, second);
    touches_.push_back({{first->stint_, second->stint_}, first, second});
}

// Leaves in `previous_`, as started, only the contacts that have ended.
void Contacts::MatchWithLastStep() {
    // Both lists ascend by key, so one pass is enough. With (1,2) and (1,4) before and (1,4) and
    // (2,3) now, the first has ended, the second stays and the third is new.
    std::swap(previous_, current_);
    current_.clear();
    auto old = previous_.begin();
    for (const auto& [key, first, second] : touches_) {
        while (old != previous_.end() && old->key < key) {
            ++old;
        }
        if (old != previous_.end() && old->key == key) {
            current_.push_back(std::move(*old));
            // Moving a contact only copies its flag; left set, it would make `Report` tell an end
            // as well.
            old->started = false;
        } else {
            current_.push_back({key, first, second, !first->isTrigger && !second->isTrigger});
        }
    }
}

// An earlier listener of this step may have switched either side.
bool Contacts::StillHolds(const Contact& contact) {
    return contact.first && contact.first->IsInStint() && contact.second && contact.second->IsInStint();
}

void Contacts::Tell(const Contact& contact, Phase phase) {
    if (contact.first) Tell(*contact.first, contact.second, contact.isSolid, phase);
    if (contact.second) Tell(*contact.second, contact.first, contact.isSolid, phase);
}

void Contacts::Tell(const Collider& collider, const Ref<Collider>& other, bool isSolid, Phase phase) {
    using Hook = void (ContactListener::*)(Collider&);
    // The columns follow the order of `Phase`.
    static constexpr Hook kHooks[2][3] = {
        {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay, &ContactListener::OnTriggerExit},
        {&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
         &ContactListener::OnCollisionExit}};
    const Hook hook = kHooks[isSolid][static_cast<int>(phase)];

    // By index: a listener's query may make the collider look for its listeners again.
    for (size_t i = 0; i < collider.listeners_.size() && other; ++i) {
        const Collider::Listener& listener = collider.listeners_[i];
        // `hooks` is a plain pointer, good only while the component lives, so the `Ref` is asked
        // first.
        if (!listener.component || !listener.component->IsRunning()) continue;
        Log::Guarded([&] { (listener.hooks->*hook)(*other); });
    }
}

}  // namespace engine
