#pragma once

#include <unordered_map>

#include "engine/render/graphic.h"

namespace engine {

// What is on screen, back to front, with what each graphic inherits from the nodes above it.
class DrawList {
public:
    struct Surface {
        // From the world to screen pixels.
        Transform view;
        // Screen pixels.
        Rect clip{{0, 0}, {kScreenWidth, kScreenHeight}};
        bool grey = false;
    };
    struct Item {
        const Graphic* graphic;
        Color tint;
        int surface;
        bool inUi;
        int order;
        float z;
    };

    // Walks the running scene. The items hold until that changes.
    void Collect();

    Color Background() const { return background_; }
    const std::vector<Item>& Items() const { return items_; }
    const Surface& SurfaceOf(const Item& item) const { return surfaces_[item.surface]; }

private:
    enum class Role { None, Graphic, Canvas, Group, Button, Mask };

    Role RoleOf(const Component& component);
    void Visit(const Node& node, Item state);
    void Inherit(const Component& component, Item& state);
    // Gives `state` a copy of its surface to change.
    Surface& Branch(Item& state);

    Color background_;
    std::vector<Item> items_;
    std::vector<Surface> surfaces_;
    std::unordered_map<const std::type_info*, Role> roles_;
};

}  // namespace engine
