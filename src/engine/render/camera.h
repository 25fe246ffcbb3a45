#pragma once

#include "engine/scene/node.h"

namespace engine {

// Looks at the battlefield from its node's position. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    // Units from the middle of the screen to its top.
    float halfHeight = 6;
    Color background = Color::Hex(0x1d1636);

    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    Vec2 HalfSize() const { return {halfHeight * kScreenWidth / kScreenHeight, halfHeight}; }
    Rect View() const { return {Position() - HalfSize(), Position() + HalfSize()}; }
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
};

}  // namespace engine
