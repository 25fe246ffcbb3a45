#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Outlives its object for as long as a handle looks at it. Every use of a handle reads it, so the records
// lie side by side in the order in which their objects were made, not each beside its own object.
struct Life {
    int holders = 1;
    bool alive = true;

    static void* operator new(size_t size);
    static void operator delete(void* life);
};

// Anything that handles can point at and that can own callbacks and tweens: nodes, components, and any plain
// game object that derives from it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return life_->alive; }
    const std::string& ClassName() const;

    // A pool ends a use when it takes the object back; see `UseRef`.
    uint32_t UseCount() const { return useCount_; }
    void EndUse() { ++useCount_; }

private:
    friend class World;
    template <class>
    friend class Ref;
    void MarkDestroyed() { life_->alive = false; }

    Life* life_ = new Life;
    uint32_t useCount_ = 0;
};

[[noreturn]] void ThrowUnsetHandle(const std::type_info& pointerType);

// A weak handle: it reads as unset once its object is destroyed, and using an unset one throws.
// `T` may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : Ref(object, object ? static_cast<const Object*>(object)->life_ : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.life_) {}
    Ref(const Ref& other) : Ref(other.object_, other.life_) {}
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(life_, other.life_);
        return *this;
    }
    ~Ref() {
        if (life_ && --life_->holders == 0) Free(life_);
    }

    // Null when unset.
    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    // Asks the memory for the record and for the start of the object, reading neither: a walk over many
    // handles calls it some handles ahead.
    void Prefetch() const {
        __builtin_prefetch(life_);
        __builtin_prefetch(object_);
    }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (!Get()) ThrowUnsetHandle(typeid(T*));
        return *object_;
    }
    T* operator->() const { return &**this; }

    // Unset when the object is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;
    Ref(T* object, Life* life) : object_(object), life_(life) {
        if (life_) ++life_->holders;
    }
    [[gnu::noinline]] static void Free(Life* life) { delete life; }

    T* object_ = nullptr;
    Life* life_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

// A handle to one use of a pooled object: it also reads as unset once the pool has taken the object back.
template <class T>
class UseRef {
public:
    UseRef() = default;
    UseRef(std::nullptr_t) {}
    template <class U>
    UseRef(const Ref<U>& object) : object_(object), use_(object ? object->UseCount() : 0) {}
    template <class U>
    UseRef(U* object) : UseRef(Ref<U>(object)) {}

    T* Get() const { return object_ && object_->UseCount() == use_ ? object_.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *Ref<T>(Get()); }
    T* operator->() const { return &**this; }

private:
    Ref<T> object_;
    uint32_t use_ = 0;
};

}  // namespace engine
