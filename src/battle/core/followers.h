#pragma once

#include "framework/game.h"

// Small components that keep something in its place. They run on their own, also while the battle is paused.
namespace game {

// Keeps its node, the camera's parent, on the hero and the view inside the map.
class CameraFollowPlayer : public Component {
public:
    void LateUpdate() override;
};

// Keeps a node of the UI over the hero.
class FolloPlayer : public Component {
public:
    void LateUpdate() override;
};

// Holds the darkness of the challenges as its first child, which is hidden until one of them asks for it.
class Dark : public FolloPlayer {
public:
    void Show() { node->Child(0).SetActive(true); }
};

class FXRotation : public Component {
public:
    // Degrees a frame.
    float speed = 1;

    void Describe(Fields& fields) override;
    void Update() override { node->Rotate(speed); }
};

// Stretches its node's line between two nodes, whenever its weapon asks.
class EffWeaponLine : public Component {
public:
    List<Ref<Node>> lines;

    void DoUpdate();

    void Describe(Fields& fields) override;
};

// The same, in every frame, with its picture running along the line.
class EffLine : public EffWeaponLine {
public:
    void Update() override;
};

}  // namespace game
