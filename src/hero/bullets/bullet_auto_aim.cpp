/*
 * Steers a shuriken along a chain of enemies. Seek turns homing on, and each DoMove then replaces
 * a target that is dead or not targetable, closes in on the last known place, and on arrival
 * counts it and looks for another within radius_. This code only moves the shuriken; damage is
 * left to the contacts.
 */
#include "hero/bullets/bullet_auto_aim.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"

namespace game {

namespace {

// Within this distance it has reached a point.
constexpr float kArrived = 0.02f;

}  // namespace

REGISTER_COMPONENT(BulletAutoAim);

void BulletAutoAim::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(radius_);
}

void BulletAutoAim::OnUnActive() {
    HeroBullet::OnUnActive();
    // The last known place may stay, because Seek sets it anew.
    target_ = nullptr;
    count_ = 0;
}

void BulletAutoAim::Seek(BaseEnemy& target) {
    // Must come first, because Initlize switches homing off.
    Initlize();
    autoAim_ = true;
    target_ = &target;
    posTarget_ = target.Position();
}

void BulletAutoAim::Initlize(Vec2 direction) {
    HeroBullet::Initlize(direction);
    autoAim_ = false;
}

void BulletAutoAim::DoMove() {
    if (!autoAim_) return HeroBullet::DoMove();
    // With a maxReflect of 2, the second arrival may still pick a third target and take one step
    // towards it; the next frame spends the shuriken.
    if (count_ >= maxReflect) return DoDestroy();

    if (target_ && (target_->isDead || !target_->canTarget)) {
        FindTarget();
        if (!target_) return;
    }
    if (!target_) {
        // Its last target is gone: it ends where that was.
        SetPosition(MoveTowards(Position(), posTarget_, speed * Time::Delta()));
        if (Distance(Position(), posTarget_) < kArrived) DoDestroy();
        return;
    }
    posTarget_ = target_->Position();
    if (Distance(Position(), posTarget_) < kArrived) {
        ++count_;
        FindTarget();
        if (!target_) return DoDestroy();
        posTarget_ = target_->Position();
    }
    direct = Normalized(posTarget_ - Position());
    SetPosition(MoveTowards(Position(), posTarget_, speed * Time::Delta()));
}

void BulletAutoAim::FindTarget() {
    target_ = CoreGame::Instance()->GetEnemyRandomWithSize(Position(), radius_, target_.Get());
}

void BulletAutoAim::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::HitWeapon);
}

}  // namespace game
