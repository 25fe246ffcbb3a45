#pragma once

#include <list>
#include <map>

#include "framework/game.h"

// What lives and dies in numbers during a battle is taken from a pool and given back, each in constant time.
namespace game {

class Pool;

// What a pool holds: the root of the template "Preb/<class>", active exactly while it is handed out.
class Pooled : public Component {
public:
    // True while it is free.
    virtual bool IsDestroy() const { return !IsActive(); }
    // When it is handed out, and when it is taken back. Overrides call these.
    virtual void OnCreate() { SetActive(true); }
    virtual void OnUnActive() { SetActive(false); }

private:
    friend class Pool;
    friend class PoolMananger;

    Ref<Pool> pool_;
    std::list<Ref<Pooled>>::iterator place_;
};

// The copies of one class.
class Pool : public Object {
public:
    // Makes `count` free copies below `holder`. A pool with `clamp` never grows.
    Pool(const Pooled& original, int count, Node& holder, bool clamp);

    // The copy that was given back last. With none free: a new one, or if clamped the one longest in use.
    Pooled& Active();
    void UnActive(Pooled& copy);
    // True when no copy is free.
    bool isOutPool() const;
    // The free ones first, then those in use from the oldest.
    const std::list<Ref<Pooled>>& Copies() const { return copies_; }
    // Lets go of a copy, which stays as it is.
    void Release(Pooled& copy);

private:
    void PutInFront(Pooled& copy);

    Ref<const Pooled> original_;
    Ref<Node> holder_;
    bool clamp_;
    std::list<Ref<Pooled>> copies_;
};

// The battle's pools, by class name. Using a pool that was never created throws.
class PoolMananger : public Component {
public:
    void Describe(Fields& fields) override;
    void Intialize();

    // Does nothing when the class has its pool.
    template <class T>
    void CreatePool(int amount, bool clamp = false) {
        CreatePool(TypeName<T>(), amount, clamp);
    }
    // A copy, now in use, for the caller to set up.
    template <class T>
    Ref<T> GetPooler() {
        return &static_cast<T&>(GetPool<T>().Active());
    }
    template <class T>
    Pool& GetPool() {
        return GetPool(TypeName<T>());
    }
    template <class T>
    void DestroyPool() {
        DestroyPool(TypeName<T>());
    }

    void CreatePool(const std::string& className, int amount, bool clamp = false);
    Ref<Pooled> GetPooler(const std::string& className) { return &GetPool(className).Active(); }
    Pool& GetPool(const std::string& className);
    // Gives it back, which ends every `UseRef` to it.
    void UnActive(Pooled& copy);

    // Moves the floating texts below the battle's text layer.
    void InitText(Node& transText);
    // Despite its name: true while a floating text is free.
    bool IsOutText();

    // Takes it out of its pool, and destroys it if more than one copy is left there.
    void Destroy(Pooled& copy);
    void DestroyPool(const std::string& className);
    void Clear();

private:
    // The template of each pool's holder.
    Ref<Node> transPool_;
    std::map<std::string, Pool> pools_;
};

}  // namespace game
