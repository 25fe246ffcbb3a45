/*
 * Copies node trees and finds components by type. `Instantiate` has a `Copier` build the whole
 * copy without hooks and only then lets the world enter and refresh it. `TypeQuery` keeps the
 * matching classes and a list of their instances sorted by age, and filters by activity at each
 * look-up.
 */
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Node& Copier::Copy(const Node& original, Node& parent) {
    std::unique_ptr<Node> copy = CopyTree(original);
    // A second pass, because a field may refer to a node or component that is copied later than
    // its own. Only now does each original have its copy on record.
    for (const auto& [from, to] : originalAndCopy_) {
        Fields::Of(*to).CopyFrom(Fields::Of(*from), *this);
    }
    copy->parent_ = &parent;
    return *parent.children_.emplace_back(std::move(copy));
}

Object* Copier::CopyOf(Object* original) const {
    const auto found = copies_.find(original);
    // What lies outside the copied tree has no entry and is returned as it is, so a reference to
    // it stays shared. Null comes back as null.
    return found == copies_.end() ? original : found->second;
}

std::unique_ptr<Node> Copier::CopyTree(const Node& original) {
    // Only local values are carried over. The flags for being in the scene, live or kept start
    // unset, and the world transform is computed at the first read.
    auto copy = std::make_unique<Node>();
    copies_[&original] = copy.get();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->tint = original.tint;
    copy->order = original.order;
    copy->z = original.z;
    copy->at_ = original.at_;
    copy->scale_ = original.scale_;
    copy->rotation_ = original.rotation_;
    // Goes with `rotation_`: the transform is made from the axis, not from the angle.
    copy->axis_ = original.axis_;
    copy->sizeDelta_ = original.sizeDelta_;
    copy->anchorMin_ = original.anchorMin_;
    copy->anchorMax_ = original.anchorMax_;
    copy->pivot_ = original.pivot_;
    copy->active_ = original.active_;
    for (const auto& component : original.components_) {
        Component& twin = copy->Attach(*component->class_);
        twin.enabled_ = component->enabled_;
        copies_[component.get()] = &twin;
        originalAndCopy_.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) {
        if (child->dying_) continue;
        copy->children_.emplace_back(CopyTree(*child))->parent_ = copy.get();
    }
    return copy;
}

Object* CopyOf(Object* original, const Copier& copier) {
    return copier.CopyOf(original);
}

Ref<Node> Instantiate(const Node& original, Node* parent) {
    World& world = World::Get();
    const Ref<Node> copy = &Copier().Copy(original, parent ? *parent : world.Top());
    world.Enter(*copy);
    world.Refresh(*copy);
    return copy;
}

namespace {

void FindClasses(TypeQuery& query) {
    const auto& all = World::Classes();
    // Resumes where the last look-up stopped, so each class is tested once per query and classes
    // added to the list since are still picked up. The test needs an object, so constructors also
    // run here, without a node.
    for (; query.tested < all.size(); ++query.tested) {
        ComponentClass* candidate = all[query.tested];
        if (query.test(*candidate->create())) query.classes.push_back(candidate);
    }
}

}  // namespace

Component* TypeQuery::First() {
    FindClasses(*this);
    Component* oldest = nullptr;
    for (const ComponentClass* matching : classes) {
        for (Component* found : matching->instances) {
            if (!found->node->IsActiveInHierarchy()) continue;
            if (!oldest || found->Serial() < oldest->Serial()) oldest = found;
        }
    }
    return oldest;
}

std::vector<Component*> TypeQuery::All() {
    FindClasses(*this);
    // Serials never change and instances come and go far more rarely than they are looked up, so the order
    // is kept until one does. Each change adds to the sum, and a class found later adds its own.
    uint64_t changes = classes.size();
    for (const ComponentClass* matching : classes) {
        // Example: two classes with 3 and 4 changes give 2 + 7 = 9; one more instance makes it 10,
        // and the list is sorted again.
        changes += matching->changes;
    }
    if (changes != sortedAt) {
        sortedAt = changes;
        sorted.clear();
        for (const ComponentClass* matching : classes) {
            for (Component* component : matching->instances) {
                sorted.emplace_back(component->Serial(), component);
            }
        }
        // The keys lie side by side: sorting through thousands of pointers would miss the cache at every
        // step.
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    std::vector<Component*> all;
    all.reserve(sorted.size());
    for (const auto& [serial, component] : sorted) {
        // Asked anew each time, as switching a node on or off does not alter the sorted list. The
        // result is a separate vector, so another look-up during the caller's loop cannot disturb
        // it.
        if (component->node->IsActiveInHierarchy()) all.push_back(component);
    }
    return all;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name) {
    return World::Get().LoadAsync(std::move(name));
}

const std::string& SceneManager::ActiveScene() {
    return World::Get().SceneName();
}

const Node& SceneManager::Top() {
    return World::Get().Top();
}

}  // namespace engine
