/*
 * Lends out ready-made objects and takes them back, so that a battle need not build one for each
 * use. A pool keeps a single list, and each copy remembers its pool and its place there, so it can
 * be moved without a search. PoolMananger finds the pools by class name, and CreatePool must come
 * before any other use of a class.
 */
#include "framework/battle_support/pool.h"

#include "engine/scene/fields.h"
#include "framework/battle_support/preb_mananger.h"

namespace game {

namespace {

const std::string kFloatingText = "EffText";

}  // namespace

Pool::Pool(const Pooled& original, int count, Node& holder, bool clamp)
    : original_(&original), holder_(&holder), clamp_(clamp) {
    for (int i = 0; i < count; ++i) {
        Pooled& copy = *Instantiate(original, &holder);
        copy.OnUnActive();
        PutInFront(copy);
    }
    // Each copy was put in front, so three stand as 3, 2, 1 until this restores the order of
    // making. List iterators survive the reversal, so every place_ still holds.
    copies_.reverse();
}

Pooled& Pool::Active() {
    // A copy that was lent to another object dies with that object.
    while (!copies_.empty() && !copies_.front()) {
        copies_.pop_front();
    }
    if (copies_.empty() || (isOutPool() && !clamp_)) {
        PutInFront(*Instantiate(*original_, holder_.Get()));
    } else if (isOutPool()) {
        // Nothing free stands before it, so the front copy is the one longest in use. Its earlier
        // use ends here without OnUnActive, and OnCreate then runs on a copy that was never taken
        // back.
        copies_.front()->EndUse();
    }
    Pooled& copy = *copies_.front();
    copies_.splice(copies_.end(), copies_, copies_.begin());
    copy.OnCreate();
    return copy;
}

void Pool::UnActive(Pooled& copy) {
    PutInFront(copy);
    copy.OnUnActive();
    copy.EndUse();
}

bool Pool::isOutPool() const {
    return copies_.empty() || !copies_.front() || !copies_.front()->IsDestroy();
}

void Pool::Release(Pooled& copy) {
    if (copy.pool_ != this) return;
    copies_.erase(copy.place_);
    copy.pool_ = nullptr;
}

void Pool::PutInFront(Pooled& copy) {
    if (copy.pool_ == this) {
        copies_.splice(copies_.begin(), copies_, copy.place_);
        return;
    }
    copies_.emplace_front(&copy);
    copy.pool_ = this;
    copy.place_ = copies_.begin();
}

REGISTER_COMPONENT(PoolMananger);

void PoolMananger::Describe(Fields& fields) {
    REQUIRED(transPool_);
}

void PoolMananger::Intialize() {
    transPool_->SetActive(false);
    pools_.clear();
}

void PoolMananger::CreatePool(const std::string& className, int amount, bool clamp) {
    if (pools_.contains(className)) return;
    const Ref<Node> root = PrebMananger::GetPrebByName(className);
    const Ref<Pooled> original = root ? root->Get<Pooled>() : nullptr;
    // Copies are later matched to their pool by ClassName, so a template of another class would
    // send them to the wrong one.
    if (!original || original->ClassName() != className)
        throw ContentError(
            fmt::format("content/Preb/{0}.yaml: no template with a {0} on its root", className));
    const Ref<Node> holder = Instantiate(*transPool_);
    holder->name = "Pool - " + className;
    holder->SetActive(true);
    pools_.try_emplace(className, *original, amount, *holder, clamp);
}

Pool& PoolMananger::GetPool(const std::string& className) {
    const auto found = pools_.find(className);
    if (found == pools_.end()) throw std::out_of_range("No pool was created for " + className);
    return found->second;
}

void PoolMananger::UnActive(Pooled& copy) {
    (copy.pool_ ? *copy.pool_ : GetPool(copy.ClassName())).UnActive(copy);
}

void PoolMananger::InitText(Node& transText) {
    for (const Ref<Pooled>& text : GetPool(kFloatingText).Copies()) {
        text->node->SetParent(&transText);
    }
}

bool PoolMananger::IsOutText() {
    return !GetPool(kFloatingText).isOutPool();
}

void PoolMananger::Destroy(Pooled& copy) {
    Pool& pool = GetPool(copy.ClassName());
    pool.Release(copy);
    // Counted after the release: with three copies two remain and this one is destroyed, with two
    // it is left alive outside the pool.
    if (pool.Copies().size() > 1) copy.node->Destroy();
}

void PoolMananger::DestroyPool(const std::string& className) {
    for (const Ref<Pooled>& copy : GetPool(className).Copies()) {
        if (copy) copy->node->Destroy();
    }
    // Clear passes the key stored inside the map, so the entry is found first and erased by
    // iterator; className must not be used afterwards.
    pools_.erase(pools_.find(className));
}

void PoolMananger::Clear() {
    while (!pools_.empty()) {
        DestroyPool(pools_.begin()->first);
    }
}

}  // namespace game
