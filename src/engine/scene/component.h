#pragma once

#include "engine/core/callbacks.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace engine {

class Fields;
class Node;
struct ComponentClass;

// A piece of behaviour on a node. To appear in templates a class needs REGISTER_COMPONENT (scene/fields.h).
// An exception that leaves a hook is logged as an error and the frame goes on.
class Component : public Object {
public:
    // Set before any hook runs, but not yet in the constructor.
    Node* node = nullptr;

    // Lists the fields that templates set and copies carry over, and the handlers that templates may name.
    virtual void Describe(Fields&) {}

    // Once, when the node is first active, with all template references bound.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    // Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that was awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // The component's own switch ("enabled" in a template).
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }
    // Rises in the order of creation: a stable way to sort.
    uint64_t Serial() const { return serial_; }

    // Runs at once to its first wait, and ends when the node is deactivated. On an inactive node: nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The node's, for short.
    void SetActive(bool active) const;
    bool IsActive() const;
    Vec2 Position() const;
    void SetPosition(Vec2 position) const;

private:
    friend class Node;
    friend class World;
    friend class Copier;

    ComponentClass* class_ = nullptr;
    std::vector<RoutineHandle> routines_;
    uint64_t serial_ = 0;
    int indexSlot_ = -1;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ticking_ = false;
    bool ending_ = false;
};

// What the engine knows of one component class.
struct ComponentClass {
    const std::type_info& type;
    std::unique_ptr<Component> (*create)();
    bool (*isInstance)(const Component&);
    // Whether it overrides any of the per-frame hooks; the others cost nothing per frame.
    bool ticks;
    // Those in the scene, in no order.
    std::vector<Component*> instances;
    // Counts the changes to `instances`, so that a look-up can keep what it sorted.
    uint64_t changes = 0;

    template <class T>
    static bool IsA(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    template <class T>
    static ComponentClass& Of() {
        using Inherited = void (Component::*)();
        constexpr bool inheritsAll = requires {
            { &T::Update } -> std::same_as<Inherited>;
            { &T::LateUpdate } -> std::same_as<Inherited>;
            { &T::FixedUpdate } -> std::same_as<Inherited>;
        };
        static ComponentClass info{typeid(T),
                                   []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                   IsA<T>, !inheritsAll};
        return info;
    }
};

}  // namespace engine
