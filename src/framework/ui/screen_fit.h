#pragma once

#include "framework/game.h"

namespace engine {
class Canvas;
}

// Components that fit the portrait layout to the screen.
namespace game {

// Scales the canvas on its node by whichever side of the screen is the tighter.
class CanvasController : public Component {
public:
    // A canvas's `match` for a screen of this size.
    static float MatchFor(Vec2 screen = {kScreenWidth, kScreenHeight});

    void Awake() override;
};

// Keeps its node clear of a notch or a home bar.
class SafeAreaUI : public Component {
public:
    // Change the node's height rather than its place.
    bool isChangeWithHigh = false;
    // The node belongs to the top edge rather than the bottom.
    bool isTop = false;
    // The node spans both edges.
    bool isTwoSide = false;

    void Describe(Fields& fields) override;
    void Start() override;
};

// Stretches the sprite on its node over the camera's view, whatever the zoom.
class ResizeScreen : public Component {
public:
    void Start() override;
    void Update() override;

    void Resize();

private:
    Ref<SpriteRenderer> renderer_;
};

}  // namespace game
