/*
 * Finds the rectangle that balls may fly in and bounces them off its edges. BounceBox cuts the
 * walls of the current mode down to the camera's view on each call, so the box follows the camera.
 * FlyInBox steps the ball, flips its heading at an edge and clamps its place.
 */
#include "hero/bullets/bounce_box.h"

#include "battle/core/game_eff.h"
#include "battle/waves/level_spawn_mng.h"
#include "enemies/actors/boss_arena.h"
#include "engine/render/camera.h"

namespace game {

namespace {

bool IsLeaving(float position, float heading, float low, float high) {
    // The heading matters because the box moves: a ball caught outside but already heading back
    // must not be flipped outwards again.
    return (position <= low && heading <= 0) || (position >= high && heading >= 0);
}

}  // namespace

Rect BounceBox() {
    const CoreGame& core = *CoreGame::Instance();
    const Vec2 camera = Camera::Main()->Position();
    const Vec2 half = CoreGame::GetBoderSize(false);
    const Rect view{camera - half, camera + half};

    Rect walls = view;
    if (core.levelSpawnMng->actionFixBox || core.typeModeGamePlay == TypeModeGamePlay::Square) {
        walls = EffBoxClampBoss::FightingGround();
    } else if (core.typeModeGamePlay == TypeModeGamePlay::Vertical) {
        walls.max.x = EffBoxClampBoss::sizeMapVertical / 2;
        walls.min.x = -walls.max.x;
    }
    // A view from -4 to 4 and walls from -10 to 3 give -4 to 3. Walls wholly beyond the view
    // collapse to its edge.
    return {Inside(view, walls.min), Inside(view, walls.max)};
}

bool FlyInBounceBox(Node& ball, Vec2& direct, float speed) {
    return FlyInBox(ball, direct, speed, BounceBox());
}

bool FlyInBox(Node& ball, Vec2& direct, float speed, const Rect& box) {
    const Vec2 next = ball.Position() + Normalized(direct) * (speed * Time::Delta());
    const bool sideways = IsLeaving(next.x, direct.x, box.min.x, box.max.x);
    const bool upOrDown = IsLeaving(next.y, direct.y, box.min.y, box.max.y);
    if (sideways) direct.x = -direct.x;
    if (upOrDown) direct.y = -direct.y;
    if (sideways || upOrDown) GameEff::ShowEff<EffExplosion>(next);
    ball.SetPosition(Inside(box, next));
    return sideways || upOrDown;
}

}  // namespace game
