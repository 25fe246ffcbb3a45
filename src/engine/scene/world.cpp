/*
 * Keeps the scene tree, decides which components run, and calls their hooks. A node is live when
 * it and every node above it is active; Spread carries that down the tree and gathers the
 * components concerned, and RunHooks then wakes and switches them. Enter and Forget keep each
 * class's list of instances in step with the tree. Hooks may change the tree, so state is set
 * before a hook is called, and destroyed nodes wait in the graveyard until EndFrame.
 */
#include "engine/scene/world.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

namespace {

std::vector<ComponentClass*> seenClasses;

template <class Hook>
void RunHook(Component& component, Hook&& hook) {
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        Log::Error("[{}] {}: {}", component.ClassName(), component.node->Path(), error.what());
    }
}

}  // namespace

World::World() {
    // No parent could make the root live, so it is set here. The shelf stays off, and so do the
    // templates under it.
    top_.live_ = true;
    top_.inScene_ = true;
}

World::~World() {
    Forget(top_);
}

World& World::Get() {
    return Service<World>();
}

const std::vector<ComponentClass*>& World::Classes() {
    return seenClasses;
}

void World::Enter(Node& node) {
    node.inScene_ = true;
    for (const auto& component : node.components_) {
        Enter(*component);
    }
    for (const auto& child : node.children_) {
        Enter(*child);
    }
}

void World::Enter(Component& component) {
    auto& instances = component.class_->instances;
    // pop_back leaves the capacity, so it is 0 only before the class's first instance, and a class
    // is listed once.
    if (instances.capacity() == 0) seenClasses.push_back(component.class_);
    component.indexSlot_ = static_cast<int>(instances.size());
    instances.push_back(&component);
    ++component.class_->changes;
}

void World::Spread(Node& node, bool parentLive, Components& changed) {
    const bool live = parentLive && node.active_;
    // Nothing below can change either: a node switched on under an inactive parent stays off, and
    // its subtree is left alone.
    if (live == node.live_) return;
    node.live_ = live;
    for (const auto& component : node.components_) {
        changed.push_back(component.get());
    }
    for (const auto& child : node.children_) {
        Spread(*child, live, changed);
    }
}

void World::Collect(const Node& node, Components& all) {
    for (const auto& component : node.components_) {
        all.push_back(component.get());
    }
    for (const auto& child : node.children_) {
        Collect(*child, all);
    }
}

void World::Refresh(Node& node) {
    Components changed;
    Spread(node, node.parent_ && node.parent_->live_, changed);
    RunHooks(changed);
}

void World::Refresh(Component& component) {
    Wake(component);
    Switch(component);
}

// A hook may switch or destroy anything, so each step looks at the present state again.
void World::RunHooks(const Components& changed) {
    // The whole list wakes before any of it is enabled, so OnEnable may rely on what the others
    // set up in Awake.
    for (Component* component : changed) {
        Wake(*component);
    }
    for (Component* component : changed) {
        Switch(*component);
    }
}

void World::Wake(Component& component) {
    if (component.awake_ || !component.node->live_) return;
    component.awake_ = true;
    RunHook(component, &Component::Awake);
}

void World::Switch(Component& component) {
    const bool live = component.node->live_;
    // Routines end when the node goes off, and not when just the component is disabled.
    if (!live) component.StopAllRoutines();
    const bool running = live && component.enabled_ && component.awake_;
    if (running == component.running_) return;
    component.running_ = running;
    // Going off and on again before Start queues it twice; started_ lets Start run once.
    if (running && !component.started_) unstarted_.push_back(&component);
    if (running && component.class_->ticks && !std::exchange(component.ticking_, true))
        ticking_.push_back(&component);
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::DestroyNow(const List<Ref<Node>>& nodes) {
    Components all;
    for (const auto& node : nodes) {
        if (!node) continue;
        node->dying_ = true;
        Collect(*node, all);
        node->active_ = false;
        Refresh(*node);
    }
    // A component that never woke gets no OnDestroy, and ending_ stops a second call when the list
    // holds both a node and one of its children.
    for (Component* component : all) {
        if (component->awake_ && !std::exchange(component->ending_, true))
            RunHook(*component, &Component::OnDestroy);
    }
    for (const auto& handle : nodes) {
        Node* node = handle.Get();
        if (!node) continue;
        Forget(*node);
        graveyard_.push_back(node->Detach());
    }
}

void World::Forget(Node& node) {
    node.MarkDestroyed();
    node.inScene_ = false;
    for (const auto& component : node.components_) {
        component->MarkDestroyed();
        if (component->indexSlot_ < 0) continue;
        auto& instances = component->class_->instances;
        // The last instance takes the freed slot: forgetting A in [A, B, C] leaves [C, B]. The
        // slot is set to -1 at the end, because the component may itself be the last.
        instances.back()->indexSlot_ = component->indexSlot_;
        instances[component->indexSlot_] = instances.back();
        instances.pop_back();
        ++component->class_->changes;
        component->indexSlot_ = -1;
    }
    for (const auto& child : node.children_) {
        Forget(*child);
    }
}

void World::OpenScene(const std::string& name) {
    // Loaded before the old scene is destroyed, so that a missing or faulty file leaves that scene
    // standing.
    const Ref<Node> scene = LoadTemplate("Scenes/" + name);
    if (!scene) throw ContentError("content/Scenes/" + name + ".yaml: no such file");
    List<Ref<Node>> old = top_.Children();
    old.RemoveIf([](const Ref<Node>& root) { return root->kept_; });
    DestroyNow(old);
    sceneName_ = name;

    Node& copy = Copier().Copy(*scene, shelf_);
    Components changed;
    // Just the children of the scene's root move over; the root and its own components go with
    // `copy`. All are in place before their hooks run, so Awake can find nodes under the other
    // roots.
    for (const auto& root : copy.Children()) {
        top_.children_.push_back(root->Detach());
        root->parent_ = &top_;
        Enter(*root);
        Spread(*root, true, changed);
    }
    copy.Detach();
    RunHooks(changed);
}

std::shared_ptr<SceneLoad> World::LoadAsync(std::string name) {
    return load_ = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

void World::AdvanceSceneLoad() {
    if (!load_) return;
    load_->progress = 0.9f;
    if (!load_->allowActivation) return;
    const auto load = std::exchange(load_, nullptr);
    Log::Guarded([&] { OpenScene(load->name); });
    load->progress = 1;
    load->isDone = true;
}

bool World::RunStartHooks() {
    const auto pending = std::exchange(unstarted_, {});
    for (const auto& component : pending) {
        if (component && component->running_ && !std::exchange(component->started_, true)) {
            RunHook(*component, &Component::Start);
        }
    }
    return !pending.empty();
}

void World::Tick(void (Component::*hook)()) {
    // Counted beforehand and read by index: a hook may add to the list, which can move its
    // storage, and newcomers wait for the next call.
    for (size_t i = 0, count = ticking_.size(); i < count; ++i) {
        Component* component = ticking_[i].Get();
        if (component && component->running_ && component->started_) RunHook(*component, hook);
    }
}

void World::ResumeRoutines() {
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        routines_[i]->Advance();
    }
}

void World::EndFrame() {
    // Hooks may doom more nodes, which land in the emptied list and get their turn in the next
    // round.
    while (!doomed_.empty()) {
        DestroyNow(std::exchange(doomed_, {}));
    }
    std::erase_if(routines_, [](const auto& run) { return run->ended; });
    std::erase_if(ticking_, [](const Ref<Component>& component) {
        // Switch leaves stopped components in the list; clearing the flag here lets a later start
        // add them again.
        if (component) component->ticking_ = component->running_;
        return !component || !component->ticking_;
    });
    graveyard_.clear();
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
    Components all;
    Collect(top_, all);
    for (Component* component : all) {
        if (component->running_) RunHook(*component, notice);
    }
}

}  // namespace engine
