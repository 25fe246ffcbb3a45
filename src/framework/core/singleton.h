#pragma once

#include "framework/game.h"

// Bases for the components of which one copy exists, reached as `T::Instance()`. They differ in what happens
// when there is none. A destroyed instance reads as unset, so that of a new scene is found by itself.
namespace game {

// Looks its instance up in the scene; unset while there is none.
template <class T>
class SingletonX : public Component {
public:
    static Ref<T> Instance() {
        if (!instance_) instance_ = FindFirst<T>();
        return instance_;
    }

protected:
    // For `Awake`: becomes the instance for the rest of the run. A later copy destroys itself and gets false.
    bool RegisterAlive() {
        if (!Register()) {
            node->Destroy();
            return false;
        }
        node->KeepAcrossScenes();
        return true;
    }

    // False when another object is the instance.
    bool Register() {
        if (!instance_) instance_ = static_cast<T*>(this);
        return instance_.Get() == this;
    }

    static inline Ref<T> instance_;
};

// Found, or else made on a node of its own.
template <class T>
class Singleton : public SingletonX<T> {
    using SingletonX<T>::instance_;

public:
    static Ref<T> Instance() {
        if (!SingletonX<T>::Instance()) instance_ = Node::Create(TypeName<T>())->template Add<T>();
        return instance_;
    }
    // Whether `Instance` has stored one; it does not search.
    static bool Exists() { return static_cast<bool>(instance_); }
    static void Reset() { instance_ = nullptr; }
};

enum class Lifetime { Scene, Run };

// The first copy registers itself when it is created; a later one is destroyed at once.
template <class T, Lifetime lifetime>
class SingletonMono : public SingletonX<T> {
public:
    void Awake() final {
        if (lifetime == Lifetime::Run) this->node->KeepAcrossScenes();
        if (this->Register()) {
            OnAwake();
            return;
        }
        Log::Warning("[MonoSingleton] Class {} is initialized multiple times", TypeName<T>());
        this->node->DestroyImmediate();
    }

    // A loading step that no manager has needed yet.
    virtual void PreLoad() {}

protected:
    // In place of `Awake`, for the registered copy only.
    virtual void OnAwake() {}
};

// Must stand in the scene.
template <class T, Lifetime lifetime = Lifetime::Scene>
class SingletonBind : public SingletonMono<T, lifetime> {
public:
    static Ref<T> Instance() {
        const Ref<T> found = SingletonX<T>::Instance();
        if (!found) Log::Error("[Singleton] Class {} must be added to scene before run!", TypeName<T>());
        return found;
    }
};

// Made empty when it is missing.
template <class T, Lifetime lifetime = Lifetime::Scene>
class SingletonFree : public SingletonMono<T, lifetime> {
public:
    static Ref<T> Instance() {
        if (const Ref<T> found = SingletonX<T>::Instance()) return found;
        Log::Warning("[Singleton] Class {} not found! Create empty instance", TypeName<T>());
        return Node::Create(TypeName<T>())->template Add<T>();
    }
};

// Made from its template when it is missing.
template <class T, Lifetime lifetime = Lifetime::Scene>
class SingletonResources : public SingletonMono<T, lifetime> {
    using SingletonX<T>::instance_;

public:
    static std::string PrefabPath() { return fmt::format("Prefabs/{0}/{0}", TypeName<T>()); }

    static Ref<T> Instance() {
        if (instance_) return instance_;
        if (const Ref<T> original = LoadTemplate<T>(PrefabPath())) return instance_ = Instantiate(*original);
        Log::Error("[{}] Wrong resources path: {}!", TypeName<T>(), PrefabPath());
        return nullptr;
    }
};

template <class T>
using SingletonBindAlive = SingletonBind<T, Lifetime::Run>;
template <class T>
using SingletonFreeAlive = SingletonFree<T, Lifetime::Run>;
template <class T>
using SingletonResourcesAlive = SingletonResources<T, Lifetime::Run>;

}  // namespace game
