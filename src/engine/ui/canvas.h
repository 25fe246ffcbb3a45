#pragma once

#include "engine/scene/node.h"

namespace engine {

// Makes its node a rectangle over the whole screen, for the UI below it. Canvases lie over the battlefield,
// and over each other by `order`. One inside another only lifts its subtree to that order.
class Canvas : public Component {
public:
    int order = 0;
    // Whether the reference size is fitted to the screen's width (0) or height (1).
    float match = 0;

    void Describe(Fields& fields) override;
    void Awake() override;
};

// Fades, and switches the input of, everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Off: its buttons swallow taps and do nothing.
    bool interactable = true;
    // Off: the pointer passes through.
    bool blocksInput = true;

    void Describe(Fields& fields) override;
};

// Clips what is below its node, for eye and finger, to the node's rectangle.
class Mask : public Component {};

}  // namespace engine
