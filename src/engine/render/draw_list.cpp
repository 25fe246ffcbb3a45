/*
 * Flattens the node tree into a sorted list of graphics. Collect starts from the battlefield's
 * surface and walks down; each node gets a copy of its parent's Item with the tint, order, depth
 * and surface index. Canvases, buttons and masks branch off a new Surface where the view, clip or
 * grey changes. A running graphic whose bounds overlap its clip joins the list. Prefetching only
 * asks for memory earlier and has no effect on the result.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The size is that of the static type, so a derived object is fetched only as far as its base
// reaches.
template <class T>
void Prefetch(const T& object) {
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (size_t line = 0; line < sizeof(T); line += 64) {
        __builtin_prefetch(bytes + line);
    }
}

// A node with this many children has its subtrees asked for from memory in groups, ahead of the walk.
constexpr int kCrowded = 16;
constexpr int kWarmedAtOnce = 16;
constexpr size_t kMostWarmed = 1024;

Transform ViewOf(const Camera& camera) {
    const float zoom = kScreenHeight / 2 / camera.halfHeight;
    // The same mapping as WorldToScreen, as a transform: its zoom, and the place of the world's
    // origin.
    return {{zoom, 0}, {0, zoom}, camera.WorldToScreen({0, 0})};
}

}  // namespace

void DrawList::Collect() {
    const Ref<Camera> camera = Camera::Main();
    background_ = camera ? camera->background : Camera().background;
    // Without a camera nothing of the battlefield is seen.
    surfaces_.assign(1, camera ? Surface{ViewOf(*camera)} : Surface{.clip = {}});
    items_.clear();
    VisitChildren(SceneManager::Top(), {});
    // The battlefield comes before the interface, then lower orders, then larger z, for which a
    // and b are swapped. Equal items keep the order of the tree, so later nodes are painted on
    // top.
    std::ranges::stable_sort(items_, [](const Item& a, const Item& b) {
        return std::tie(a.inUi, a.order, b.z) < std::tie(b.inUi, b.order, a.z);
    });
}

DrawList::Role DrawList::RoleOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    // Asked for every component in every frame, of a few dozen classes: a small table in front of the map.
    Seen& seen = seen_[(reinterpret_cast<uintptr_t>(type) >> 4) % seen_.size()];
    if (seen.type == type) return seen.role;
    // Classes that share a slot push each other out of the table, and the map still has the
    // answer. The tests below run once per class; if several fit, the last one wins.
    const auto [entry, isNew] = roles_.try_emplace(type, Role::None);
    if (isNew) {
        if (ComponentClass::IsA<Graphic>(component)) entry->second = Role::Graphic;
        if (ComponentClass::IsA<Canvas>(component)) entry->second = Role::Canvas;
        if (ComponentClass::IsA<CanvasGroup>(component)) entry->second = Role::Group;
        if (ComponentClass::IsA<Button>(component)) entry->second = Role::Button;
        if (ComponentClass::IsA<Mask>(component)) entry->second = Role::Mask;
    }
    seen = {type, entry->second};
    return entry->second;
}

// Siblings keep the index of the old surface and see nothing of the change. The reference is good
// only until the next Branch, which may move the vector.
DrawList::Surface& DrawList::Branch(Item& state) {
    const Surface inherited = SurfaceOf(state);
    state.surface = static_cast<int>(surfaces_.size());
    return surfaces_.emplace_back(inherited);
}

void DrawList::Inherit(Role role, const Component& component, Item& state) {
    if (role == Role::Canvas) {
        // Only the outermost canvas starts from a fresh surface. One inside it keeps the inherited
        // view and clip, and just sets its own order.
        if (!std::exchange(state.inUi, true)) Branch(state) = {};
        state.order = static_cast<const Canvas&>(component).order;
        state.z = 0;
    } else if (role == Role::Group) {
        state.tint.a *= static_cast<const CanvasGroup&>(component).alpha;
    } else if (role == Role::Button) {
        const auto& button = static_cast<const Button&>(component);
        const float dip = button.Dip();
        Surface& surface = Branch(state);
        surface.grey |= !button.interactable;
        // Shrinks around the button's centre: with a dip of 0.9 and the centre at 100, 0.9 * 100 +
        // 10 is 100 again.
        surface.view =
            surface.view * Transform{{dip, 0}, {0, dip}, button.node->WorldRect().Center() * (1 - dip)};
    }
}

void DrawList::Visit(const Node& node, Item state) {
    if (!node.IsActive() || node.IsDying()) return;
    const auto& components = node.Components();
    // The tree is scattered in memory: asking at once for what this node leads to overlaps the waits.
    for (const auto& component : components) {
        Prefetch(*component);
    }
    if (node.ChildCount() > 0) Prefetch(node.Child(0));

    // state is this call's own copy, so changes reach the children but not the siblings.
    state.tint = state.tint * node.tint;
    if (!state.inUi) {
        state.order = node.order.value_or(state.order);
        state.z += node.z;
    }
    bool draws = false;
    bool masks = false;
    // Roles are applied before any graphic is listed, so a button or group also affects graphics
    // that stand before it on the same node.
    for (const auto& component : components) {
        if (!component->IsRunning()) continue;
        const Role role = RoleOf(*component);
        draws |= role == Role::Graphic;
        masks |= role == Role::Mask;
        if (role != Role::None) Inherit(role, *component, state);
    }
    // Alpha is multiplied on the way down, so at zero nothing below could show either.
    if (state.tint.a <= 0) return;

    // Most nodes draw nothing themselves.
    if (draws) {
        for (const auto& component : components) {
            if (!component->IsRunning() || RoleOf(*component) != Role::Graphic) continue;
            state.graphic = static_cast<const Graphic*>(component.get());
            const Surface& surface = SurfaceOf(state);
            if (surface.view.Bounds(state.graphic->Bounds()).Overlaps(surface.clip)) items_.push_back(state);
        }
    }
    // Branching after the node's own graphics are listed makes a mask clip its children but not
    // itself. Intersecting with the inherited clip lets nested masks only narrow it.
    if (masks) {
        Surface& surface = Branch(state);
        const Rect window = surface.view.Bounds(node.WorldRect());
        surface.clip = {glm::max(surface.clip.min, window.min), glm::min(surface.clip.max, window.max)};
    }
    VisitChildren(node, state);
}

void DrawList::VisitChildren(const Node& node, const Item& state) {
    const int children = node.ChildCount();
    for (int i = 0; i < children; ++i) {
        // 40 children are warmed as 0 to 15, 16 to 31 and 32 to 39, each group just before its
        // first visit.
        if (children >= kCrowded && i % kWarmedAtOnce == 0)
            Warm(node, i, std::min(i + kWarmedAtOnce, children));
        if (i + 1 < children) Prefetch(node.Child(i + 1));
        Visit(node.Child(i), state);
    }
}

// Goes down level by level, and asks for a whole level before reading from it. Visits begin only
// after this returns, so nested walks can share level_ and nextLevel_.
void DrawList::Warm(const Node& parent, int first, int last) {
    level_.clear();
    for (int i = first; i < last; ++i) {
        level_.push_back(&parent.Child(i));
    }
    size_t asked = 0;
    // Tested between levels, so a wide level may exceed the limit.
    while (!level_.empty() && asked < kMostWarmed) {
        asked += level_.size();
        for (const Node* node : level_) {
            Prefetch(*node);
        }
        // Reads the nodes requested above, hence a loop of its own.
        for (const Node* node : level_) {
            __builtin_prefetch(node->Components().data());
        }
        nextLevel_.clear();
        for (const Node* node : level_) {
            if (!node->IsActive() || node->IsDying()) continue;
            for (const auto& component : node->Components()) {
                Prefetch(*component);
            }
            // A crowd further down is warmed by its own walk, nearer the time.
            const int children = node->ChildCount();
            for (int i = 0; i < children && children < kCrowded; ++i) {
                nextLevel_.push_back(&node->Child(i));
            }
        }
        std::swap(level_, nextLevel_);
    }
}

}  // namespace engine
