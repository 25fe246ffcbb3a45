/*
 * Moves a bouncing stone within the view, counts its bounces, and keeps a shadow from Initlize
 * until the stone goes inactive.
 */
#include "hero/bullets/bullet_reflect.h"

#include "battle/core/core_game.h"
#include "battle/core/effects.h"
#include "engine/scene/fields.h"
#include "hero/bullets/bounce_box.h"

namespace game {

namespace {

constexpr Vec2 kShadowOffset{0, -0.15f};
constexpr Vec2 kShadowSize{1, 0.5f};

}  // namespace

REGISTER_COMPONENT(BulletReflect);

void BulletReflect::OnUnActive() {
    HeroBullet::OnUnActive();
    countReflect_ = 0;
    if (effShadown_) effShadown_->DoDestroy();
    effShadown_ = nullptr;
}

void BulletReflect::Initlize(Vec2 direction) {
    HeroBullet::Initlize(direction);
    // A repeated call keeps the shadow it has instead of adding another.
    if (!effShadown_) effShadown_ = CoreGame::Instance()->Shadown(*node, kShadowOffset, kShadowSize);
}

void BulletReflect::DoMove() {
    // The limit is checked a frame after the last bounce, so the stone still reaches that edge.
    if (countReflect_ >= countReflectMax) return DoDestroy();
    if (FlyInBounceBox(*node, direct, speed)) ++countReflect_;
    node->Child(0).SetRotation(AngleOf(direct) - 90);
}

}  // namespace game
