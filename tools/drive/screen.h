#pragma once

#include "drive/driver.h"

// What a player sees on the screen, and where a finger could reach it.
namespace drive::screen {

struct Target {
    // "PANEL/NODE", or "PANEL/NODE#2" for the second of that name.
    std::string name;
    Ref<Node> node;
    Vec2 point;
};

// An active node below a canvas.
struct Shown {
    Node* node;
    // The class of the panel that holds it, or the name of its root outside the panels.
    std::string_view panel;
    int canvasOrder;
    // After every group's alpha and every parent's tint.
    float alpha;
    // What the masks above it leave of the screen.
    Rect clip;
};

// Every active node below a canvas, in drawing order.
List<Shown> Drawing();

// Bottom first.
List<std::string> Panels();
bool Shows(std::string_view panel);
// The visible labels, without their tags.
List<std::string> Texts();
bool ShowsText(std::string_view part);
// Those that a finger can reach.
List<Target> Buttons();
// The visible labels whose text does not fit, as "path: text".
List<std::string> OverflowingTexts();

// The active node that "PANEL/NODE#2" names. Outside the panels, the name of a root stands for PANEL.
Ref<Node> FindNode(std::string_view name);
// Where a tap reaches this node, if anywhere.
std::optional<Vec2> Reach(const Node& node);
// The same for the topmost reachable label that holds this text; one that is exactly it comes first.
std::optional<Vec2> ReachText(std::string_view text);

}  // namespace drive::screen
