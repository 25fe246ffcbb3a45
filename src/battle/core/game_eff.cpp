/*
 * Shows effects through the `ShowEff` templates, which spawn and initialize them, and runs short
 * tweens on the camera and on entities.
 */
#include "battle/core/game_eff.h"

#include "enemies/actors/warnings.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"

namespace game::GameEff {

namespace {
constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.2f;
}  // namespace

void ShowEffLevelUp(BaseCharacter& character) {
    ShowEff<EffLevelUp>(character);
}

void ShowEffUltimate(BaseCharacter& character) {
    ShowEff<EffUnltimate>(character);
}

// The camera hangs under a parent that follows the hero, so a local position of 0, 0 is its rest,
// whatever offset the shake ends on.
void ShakeScreen(float seconds, float strength) {
    Node& camera = *Camera::Main()->node;
    Tween::Shake(camera, seconds, strength).OnComplete([&camera] { camera.SetLocalPosition({0, 0}); });
}

// The scale at the moment of the call counts as rest: 1 goes to 1.2 and back, 0.2 seconds each
// way.
void EffZoomInOut(EntityGame& entity) {
    Node& node = *entity.node;
    const Vec2 rest = node.Scale();
    Tween::Scale(node, rest * kSwell, kSwellSeconds).OnComplete([&node, rest] {
        Tween::Scale(node, rest, kSwellSeconds);
    });
}

Ref<EffWaring> WaringToWard(Vec2 position) {
    const Ref<EffWaring> mark = CoreGame::Instance()->Take<EffWaring>();
    mark->DoWaring(position);
    return mark;
}

void WaringLine(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    ShowEff<EffWaringLine>(p1)->DrawLine(p1, p2, p3, p4);
}

}  // namespace game::GameEff
