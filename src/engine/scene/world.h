#pragma once

#include "engine/scene/routine_run.h"
#include "engine/scene/scene.h"

namespace engine {

// The engine's side of the scene: it owns the tree and runs the hooks. Game code has no use for it.
class World {
public:
    World();
    ~World();
    static World& Get();

    Node& Top() { return top_; }
    // The parent of the loaded templates: never active and never found.
    Node& Shelf() { return shelf_; }
    uint64_t NextSerial() { return ++lastSerial_; }
    // Every class that has had an instance in a scene.
    static const std::vector<ComponentClass*>& Classes();

    // Makes a new subtree or component known; `Refresh` then runs its hooks.
    void Enter(Node& node);
    void Enter(Component& component);
    // Brings the hooks on and below the node into line with the switches.
    void Refresh(Node& node);
    void Refresh(Component& component);

    void DestroyLater(Node& node) { doomed_.push_back(&node); }
    void DestroyNow(const List<Ref<Node>>& nodes);
    void Schedule(std::shared_ptr<RoutineRun> run) { routines_.push_back(std::move(run)); }

    void OpenScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    const std::string& SceneName() const { return sceneName_; }

    // The steps of a frame.
    void AdvanceSceneLoad();
    // Those pending now, and not those that they cause; false when there were none.
    bool RunStartHooks();
    void Tick(void (Component::*hook)());
    void ResumeRoutines();
    void EndFrame();

    // Tells every running component, parents first.
    void Broadcast(const std::function<void(Component&)>& notice);

private:
    using Components = std::vector<Component*>;

    static void Spread(Node& node, bool parentLive, Components& changed);
    static void Collect(const Node& node, Components& all);
    static void Wake(Component& component);
    void Switch(Component& component);
    void RunHooks(const Components& changed);
    void Forget(Node& node);

    Node top_;
    Node shelf_;
    std::string sceneName_;
    std::shared_ptr<SceneLoad> load_;
    uint64_t lastSerial_ = 0;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> ticking_;
    std::vector<std::shared_ptr<RoutineRun>> routines_;
    List<Ref<Node>> doomed_;
    // Destroyed, but kept in memory until the frame ends, for the code that is still running in them.
    std::vector<std::unique_ptr<Node>> graveyard_;
};

// Copies a subtree, with its components' fields, and runs no hooks.
class Copier {
public:
    // The copy becomes the last child of `parent`.
    Node& Copy(const Node& original, Node& parent);
    Object* CopyOf(Object* original) const;

private:
    std::unique_ptr<Node> CopyTree(const Node& original);

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<Component*, Component*>> originalAndCopy_;
};

// Null for a name that no class has registered.
ComponentClass* FindComponentClass(std::string_view name);
// Every class that templates may name, by name.
List<ComponentClass*> RegisteredClasses();

}  // namespace engine
