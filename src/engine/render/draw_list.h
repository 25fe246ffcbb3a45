#pragma once

#include <array>
#include <typeinfo>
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
    // A class whose role was asked for lately.
    struct Seen {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };

    Role RoleOf(const Component& component);
    void Visit(const Node& node, Item state);
    void VisitChildren(const Node& node, const Item& state);
    // Asks for the subtrees of children [first, last) level by level, many nodes at a time, so that the walk
    // finds them in the cache: the tree is scattered in memory, and one node at a time each read waits.
    void Warm(const Node& parent, int first, int last);
    void Inherit(Role role, const Component& component, Item& state);
    // Gives `state` a copy of its surface to change.
    Surface& Branch(Item& state);

    Color background_;
    std::vector<Item> items_;
    std::vector<Surface> surfaces_;
    std::unordered_map<const std::type_info*, Role> roles_;
    std::array<Seen, 64> seen_;
    std::vector<const Node*> level_;
    std::vector<const Node*> nextLevel_;
};

}  // namespace engine
