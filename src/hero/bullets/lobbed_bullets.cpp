/*
 * Moves thrown bullets along an arc and decides what their landing does. `LobFlight` holds the
 * path: `Begin` must set it from the bullet's current place, then each `DoMove` advances it by a
 * share until it reports the landing. A grenade and a barrel are destroyed there, and their
 * `Explosion` leaves a blast or a puddle; a boulder changes to rolling instead.
 */
#include "hero/bullets/lobbed_bullets.h"

#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/bullets/area_bullets.h"
#include "hero/bullets/blasts.h"
#include "hero/character/base_character.h"

namespace game {

namespace {

constexpr float kTumbleDegrees = 180;
// Flights a second of a barrel or a boulder with speed 1.
constexpr float kHeavyPace = 2;

// Units and degrees a frame.
constexpr float kRollSpeed = 0.05f;
constexpr float kRollSpin = 11.5f;
constexpr float kBoulderPushSeconds = 0.25f;
constexpr float kBoulderForce = 1.5f;

}  // namespace

REGISTER_COMPONENT(LobFlight);
REGISTER_COMPONENT(BulletBombExplosion);
REGISTER_COMPONENT(BulletThrowBucket);
REGISTER_COMPONENT(BulletCatapul);

void LobFlight::Describe(Fields& fields) {
    REQUIRED(img, shadown_, curvePos_, curveShadown_);
    OPTIONAL(curveWay_);
}

void LobFlight::Begin(Vec2 target, float height) {
    initPos_ = Position();
    targetPos_ = target;
    offSetY_ = height;
    time_ = 0;
    // Puts the picture and the shadow in their starting pose at once, so that nothing of the last
    // flight shows.
    Advance(0);
}

bool LobFlight::Advance(float share) {
    // The cap keeps the curves within their range and makes the last step end at 1, however large
    // the share.
    time_ = std::min(time_ + share, 1.f);
    // Without keys in `curveWay_` the bullet covers the ground at an even pace.
    SetPosition(Lerp(initPos_, targetPos_, curveWay_.keys.empty() ? time_ : curveWay_.Evaluate(time_)));
    img->SetLocalPosition({0, curvePos_.Evaluate(time_) * offSetY_});
    img->SetLocalRotation(kTumbleDegrees * time_);
    shadown_->SetScale(curveShadown_.Evaluate(time_));
    return time_ >= 1;
}

void BulletBombExplosion::Describe(Fields& fields) {
    BulletCarrier::Describe(fields);
    REQUIRED(flight);
}

void BulletBombExplosion::DoMove() {
    // The share grows by the fixed step here, while the barrel and the boulder use the frame's
    // time.
    if (flight->Advance(Time::kStep * speed)) DoDestroy();
}

void BulletBombExplosion::Explosion() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Explosion);
    Leave<BulletExplosionGrenade>(rangeExplosion);
}

void BulletThrowBucket::Describe(Fields& fields) {
    BulletCarrier::Describe(fields);
    REQUIRED(flight);
}

void BulletThrowBucket::DoMove() {
    // With speed 1 the share grows by 2 a second, so the barrel lands after half a second.
    if (flight->Advance(kHeavyPace * Time::Delta() * speed)) DoDestroy();
}

void BulletThrowBucket::Explosion() {
    Leave<BulletChemical>(sizeBucket)->timeLife = timeLifeBucket;
}

void BulletCatapul::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(flight, dust_);
}

void BulletCatapul::Initlize(Vec2 direction) {
    HeroBullet::Initlize(direction);
    // A boulder that was rolling when it was last used must start in the air again, without its
    // dust.
    SetRolling(false);
}

void BulletCatapul::SetRolling(bool rolling) {
    isRolling_ = rolling;
    dust_->SetActive(rolling);
    // It cannot grow old in the air.
    timeLife = rolling ? timeLifeBucket : 0;
}

void BulletCatapul::DoMove() {
    if (isRolling_) {
        // Normalized, so the length of `direct` doesn't change the pace.
        node->Translate(Normalized(direct) * kRollSpeed);
        // Only the picture turns, so that the shadow stays below it.
        flight->img->Rotate(direct.x > 0 ? -kRollSpin : kRollSpin);
    } else if (flight->Advance(kHeavyPace * Time::Delta() * speed)) {
        SetRolling(true);
    }
}

void BulletCatapul::DoActiveBullet(BaseCharacter& target) {
    // Unless `activeAllways` is set, the first enemy ends the boulder, in the air or on the
    // ground.
    if (!activeAllways) DoDestroy();
    // The push brings the damage with it, so the inherited hit handling is not called and the
    // total is fed by hand.
    target.DoGetHitKnockBack(kBoulderPushSeconds, kBoulderForce, damage);
    CountDamage();
}

}  // namespace game
