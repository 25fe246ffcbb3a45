/*
 * Converts between battlefield units and screen pixels, each direction undoing the other.
 */
#include "engine/render/camera.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr Vec2 kHalfScreen{kScreenWidth / 2, kScreenHeight / 2};

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    return FindFirst<Camera>();
}

void Camera::Describe(Fields& fields) {
    OPTIONAL(halfHeight, background);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    // One factor serves both axes, so shapes keep their proportions; a point halfHeight above the
    // camera lands on the screen's top edge.
    return kHalfScreen + (world - Position()) * (kHalfScreen.y / halfHeight);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return Position() + (screen - kHalfScreen) * (halfHeight / kHalfScreen.y);
}

}  // namespace engine
