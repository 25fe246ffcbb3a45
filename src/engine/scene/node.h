#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {

// An object of the scene tree: a place, children and components. The scene owns it; others hold a `Ref`.
// World coordinates are units on the battlefield, and screen pixels from the bottom left under a canvas.
class Node final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    // Battlefield only. A higher order draws on top; unset, it is the parent's (0 at a root).
    std::optional<int> order;
    // Battlefield only, added to the parent's. Within one order a lower z draws on top.
    float z = 0;
    // Multiplies the colour of everything drawn on and below this node. It begins the fields that animations
    // write and transforms read every frame, which lie together.
    Color tint;

    // A new, empty, active node; without a parent it is a root of the current scene.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    // At the end of the frame. Until then the node works, but is out of layouts and is not drawn.
    void Destroy();
    // Hooks run and handles read as unset at once; running code keeps its `this` until the frame ends.
    void DestroyImmediate();
    void DestroyChildren();
    bool IsDying() const { return dying_; }
    // Lets this node's root survive scene changes.
    void KeepAcrossScenes();

    // The node's own switch.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return live_; }
    void SetActive(bool active);

    Ref<Node> Parent() const { return IsRoot() ? nullptr : parent_; }
    // Null makes it a root. It becomes the last child; its local values stay unless `keepWorld` is set.
    void SetParent(Node* parent, bool keepWorld = false);
    int ChildCount() const { return children_.Count(); }
    Node& Child(int index) const { return *children_[index]; }
    // A snapshot, safe while the tree changes.
    List<Ref<Node>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // The nearest descendant of that name, active or not; "a/b" looks for b below a.
    Ref<Node> Find(std::string_view path) const;
    // True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    // "Canvas/PopupPause/btnHome"
    std::string Path() const;
    // Rises whenever a node leaves the tree below this one, destroyed or moved elsewhere: one that keeps
    // pointers into that tree can tell when to check them again.
    uint32_t Departures() const { return departures_; }

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(ComponentClass::Of<T>()));
    }
    Component& Add(ComponentClass& componentClass);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Null when absent. Also finds interfaces that are no components.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }
    // These three begin at the node itself and take inactive nodes too.
    template <class T>
    Ref<T> GetInParent() const {
        if (T* found = TryGet<T>()) return found;
        return parent_ ? parent_->GetInParent<T>() : nullptr;
    }
    template <class T>
    Ref<T> GetInChildren() const {
        if (T* found = TryGet<T>()) return found;
        for (const auto& child : children_) {
            if (auto found = child->template GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    List<Ref<T>> GetAllInChildren() const {
        List<Ref<T>> all;
        if (T* found = TryGet<T>()) all.push_back(found);
        for (const auto& child : children_) {
            const auto below = child->template GetAllInChildren<T>();
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    }

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // Degrees anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(rotation_ + degrees); }
    // Local; zero and negative values are harmless.
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    // How long the two axes are in the world; never negative.
    Vec2 WorldScale() const;
    const Transform& WorldTransform() const {
        if (checked_ != changes_) RefreshTransform();
        return world_;
    }

    // The UI rectangle. Anchors are fractions of the parent's rectangle, the pivot one of the node's own.
    Vec2 AnchoredPosition() const { return at_; }
    void SetAnchoredPosition(Vec2 position);
    // The size beyond the span of the anchors: the size itself unless the node stretches.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - sizeDelta_)); }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // Asks the memory for the fields that posing the node reads and writes (its tint, switch and local
    // values) and for its count of departures: a walk over many nodes calls it some nodes ahead. It reads
    // nothing, so the node may be gone by then.
    void PrefetchPose() const {
        __builtin_prefetch(&tint);
        __builtin_prefetch(reinterpret_cast<const char*>(&departures_ + 1) - 1);
    }
    // The same for what reading the world transform needs: the counts that tell whether it is current, and
    // the transform itself.
    void PrefetchTransform() const {
        __builtin_prefetch(&parent_);
        __builtin_prefetch(reinterpret_cast<const char*>(&world_ + 1) - 1);
    }

private:
    friend class World;
    friend class Copier;
    friend class TemplateLoader;

    bool IsRoot() const { return !parent_ || !parent_->parent_; }
    // These two run no hooks.
    Node& AddChild();
    Component& Attach(ComponentClass& componentClass);
    std::unique_ptr<Node> Detach();
    Vec2 AnchorPoint() const;
    void MarkMoved();
    void RefreshTransform() const;

    // Moving a node marks only the node itself: its descendants see at their next read that an ancestor's
    // transform is new. Every change anywhere counts once, so that a read with none since costs nothing.
    inline static uint64_t changes_ = 1;
    // Tells each computed world transform from every other, so that a child can tell its parent's anew.
    inline static uint64_t transforms_ = 0;

    // Next to `tint`: what a pose writes, then what a transform is made from.
    Vec2 at_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 axis_{1, 0};
    // The local values changed since `world_` was made.
    mutable bool moved_ = true;
    bool active_ = true;
    bool live_ = false;
    bool inScene_ = false;
    bool dying_ = false;
    bool kept_ = false;
    uint32_t departures_ = 0;
    Node* parent_ = nullptr;
    // The count of changes when `world_` was last known to be current.
    mutable uint64_t checked_ = 0;
    // `world_`'s number among all transforms computed, and that of the parent's from which it was made.
    mutable uint64_t transform_ = 0;
    mutable uint64_t parentTransform_ = 0;
    mutable Transform world_;
    Vec2 sizeDelta_{0, 0};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    List<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
