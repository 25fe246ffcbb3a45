#pragma once

// What every game header begins with: the engine's basics, usable without a prefix inside `namespace game`.
// Other engine classes are only declared here; a .cpp file includes the ones that it uses.

#include "engine/core/curve.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene.h"

namespace engine {
class Animator;
class Body;
class BoxCollider;
class Button;
class Camera;
class CanvasGroup;
class CircleCollider;
class Collider;
class Cutout;
class Data;
class Graphic;
class Image;
class Label;
class LineRenderer;
class Particles;
class ScrollView;
class Skeleton;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {
using namespace engine;
}
