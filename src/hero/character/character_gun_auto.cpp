/*
 * Runs a turret that aims at an enemy in range and fires bullets that chase it. Move keeps the
 * reload and shot timers, calls Shoot when a shot is due and plays the recoil. Shoot picks the
 * target and turns the gun; Fire spawns the bullet and gives it a callback that steers it from
 * then on without the turret.
 */
#include "hero/character/character_gun_auto.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/anim/animator.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "framework/battle_support/preb_mananger.h"
#include "hero/bullets/contact_bullets.h"

namespace game {

namespace {

constexpr float kRecoilsPerSecond = 7;
constexpr float kBulletSeconds = 1;
constexpr float kHitFlashSeconds = 0.2f;
// Units a second for a `speedBulletActive` of 1.
constexpr float kHomingSpeed = 35;

}  // namespace

REGISTER_COMPONENT(CharacterGunAuto);

void CharacterGunAuto::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    REQUIRED(fireRate_, speedBulletActive_, animCurve_, animGun_, animFire_, imgGun_);
    REQUIRED(transLayer_, transPrivotGun_, transGun_, transAnimShoot_, transStartFire_);
}

void CharacterGunAuto::Initialze() {
    BaseCharacter::Initialze();
    transLayer_->z = Position().y * kDepthPerUnit;
    timeCurve_ = 1;
}

void CharacterGunAuto::OpenUpdate(bool isAwake) {
    isAwake_ = isAwake;
    imgGun_->sprite = isAwake ? PrebMananger::GetSpriteSkillAwakeByName("AutoGun")
                              : PrebMananger::GetSpriteSkillNormalByName("AutoGun");
}

// The reload timer runs whether or not shots are left, and a load replaces the old one, so unspent
// shots do not pile up: with a countBullet of 5 and 2 left, the turret then has 5, not 7.
void CharacterGunAuto::Move() {
    if (timeFireReload_ >= 0) {
        timeFireReload_ -= Time::Delta();
    } else {
        ammoBullet_ = countBullet;
        timeFireReload_ = timeReload;
    }

    if (ammoBullet_ > 0 && timeFireRate_ < 0) {
        Shoot();
    } else if (ammoBullet_ > 0) {
        timeFireRate_ -= Time::Delta();
    }

    // At 7 a second the recoil goes from 0 to 1 in about 0.14 seconds, and the clamp then holds it
    // at rest.
    timeCurve_ = Clamp01(timeCurve_ + Time::Delta() * kRecoilsPerSecond);
    transAnimShoot_->SetLocalPosition({animCurve_.Evaluate(timeCurve_), 0});
}

void CharacterGunAuto::Shoot() {
    const auto enemies = CoreGame::Instance()->GetEnemyWithSize(Position(), radius);
    // With nobody in range the shot timer stays below 0 and the ammo is kept, so the next update
    // tries again.
    if (enemies.empty()) return;
    BaseEnemy& target = *enemies.front();
    const Vec2 direction = target.Position() - Position();
    // Rotation alone would show the gun upside down when it aims left, so it is mirrored across
    // its barrel.
    transGun_->SetScale({1, direction.x < 0 ? -1 : 1});
    transPrivotGun_->SetRotation(AngleOf(direction));
    Fire(target);
    timeCurve_ = 0;
    timeFireRate_ = fireRate_;
    --ammoBullet_;
}

void CharacterGunAuto::Fire(BaseEnemy& target) const {
    animFire_->Play("AnimFire");
    const auto bullet = CoreGame::Instance()->Spawn<BulletGunAuto>(transStartFire_->Position());
    bullet->damage = atkCurr;
    bullet->timeLife = kBulletSeconds;
    bullet->node->SetScale(sizeBullet);
    bullet->OpenUpdate(isAwake_);
    bullet->Face(target.Position() - bullet->Position());
    bullet->Initlize();
    bullet->actionWaitBullet.Set(
        [bullet, prey = UseRef<BaseEnemy>(&target), speed = speedBulletActive_ * kHomingSpeed] {
            // The prey can die or vanish while the bullet flies, so it is checked before every
            // step.
            if (!prey || prey->isDead) return bullet->DoDestroy();
            bullet->Face(prey->Position() - bullet->Position());
            bullet->SetPosition(MoveTowards(bullet->Position(), prey->Position(), speed * Time::Delta()));
        });
}

void CharacterGunAuto::AnimHit() {
    node->tint = colors::kRed;
    AddEff({.typeEff = TypeEffect::Hit, .seconds = kHitFlashSeconds, .onEnd = [this] {
                node->tint = colors::kWhite;
            }});
}

void CharacterGunAuto::AnimDead() {
    animGun_->SetTrigger("Dead");
}

}  // namespace game
