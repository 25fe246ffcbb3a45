#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

template <class T>
void Prefetch(const T& object) {
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (size_t line = 0; line < sizeof(T); line += 64) {
        __builtin_prefetch(bytes + line);
    }
}

Transform ViewOf(const Camera& camera) {
    const float zoom = kScreenHeight / 2 / camera.halfHeight;
    return {{zoom, 0}, {0, zoom}, camera.WorldToScreen({0, 0})};
}

}  // namespace

void DrawList::Collect() {
    const Ref<Camera> camera = Camera::Main();
    background_ = camera ? camera->background : Camera().background;
    // Without a camera nothing of the battlefield is seen.
    surfaces_.assign(1, camera ? Surface{ViewOf(*camera)} : Surface{.clip = {}});
    items_.clear();
    const Node& top = SceneManager::Top();
    for (int i = 0; i < top.ChildCount(); ++i) {
        Visit(top.Child(i), {});
    }
    std::ranges::stable_sort(items_, [](const Item& a, const Item& b) {
        return std::tie(a.inUi, a.order, b.z) < std::tie(b.inUi, b.order, a.z);
    });
}

DrawList::Role DrawList::RoleOf(const Component& component) {
    const auto [entry, isNew] = roles_.try_emplace(&typeid(component), Role::None);
    if (isNew) {
        if (ComponentClass::IsA<Graphic>(component)) entry->second = Role::Graphic;
        if (ComponentClass::IsA<Canvas>(component)) entry->second = Role::Canvas;
        if (ComponentClass::IsA<CanvasGroup>(component)) entry->second = Role::Group;
        if (ComponentClass::IsA<Button>(component)) entry->second = Role::Button;
        if (ComponentClass::IsA<Mask>(component)) entry->second = Role::Mask;
    }
    return entry->second;
}

DrawList::Surface& DrawList::Branch(Item& state) {
    const Surface inherited = SurfaceOf(state);
    state.surface = static_cast<int>(surfaces_.size());
    return surfaces_.emplace_back(inherited);
}

void DrawList::Inherit(const Component& component, Item& state) {
    const Role role = RoleOf(component);
    if (role == Role::Canvas) {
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
        surface.view =
            surface.view * Transform{{dip, 0}, {0, dip}, button.node->WorldRect().Center() * (1 - dip)};
    }
}

void DrawList::Visit(const Node& node, Item state) {
    if (!node.IsActive() || node.IsDying()) return;
    state.tint = state.tint * node.tint;
    if (!state.inUi) {
        state.order = node.order.value_or(state.order);
        state.z += node.z;
    }
    for (const auto& component : node.Components()) {
        if (component->IsRunning()) Inherit(*component, state);
    }
    if (state.tint.a <= 0) return;

    bool masks = false;
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        const Role role = RoleOf(*component);
        masks |= role == Role::Mask;
        if (role != Role::Graphic) continue;
        state.graphic = static_cast<const Graphic*>(component.get());
        const Surface& surface = SurfaceOf(state);
        if (surface.view.Bounds(state.graphic->Bounds()).Overlaps(surface.clip)) items_.push_back(state);
    }
    if (masks) {
        Surface& surface = Branch(state);
        const Rect window = surface.view.Bounds(node.WorldRect());
        surface.clip = {glm::max(surface.clip.min, window.min), glm::min(surface.clip.max, window.max)};
    }
    // The tree is scattered in memory: fetching the next sibling while this one is walked hides a wait.
    const int children = node.ChildCount();
    for (int i = 0; i < children; ++i) {
        if (i + 1 < children) Prefetch(node.Child(i + 1));
        Visit(node.Child(i), state);
    }
}

}  // namespace engine
