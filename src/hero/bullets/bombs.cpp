/*
 * Turns the end of a carrier into a blast: DoDestroy runs Explosion, which spawns the matching
 * blast through Leave and then fills in what only that kind needs. Mines start with Lay, slide
 * while their body is not simulated, and go live after a rest. The meteor keeps its own clock and
 * calls DoDestroy when its fall is over.
 */
#include "hero/bullets/bombs.h"

#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/bullets/area_bullets.h"
#include "hero/bullets/blasts.h"

namespace game {

namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kArmingSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(BulletBomb);
REGISTER_COMPONENT(BulletBombNuclear);
REGISTER_COMPONENT(BulletBombStun);
REGISTER_COMPONENT(BulletMagic);
REGISTER_COMPONENT(BulletFromSky);

void BulletCarrier::DoDestroy() {
    // The check must precede the base call, which raises the flag; a bomb that is hit and then
    // expires leaves one blast.
    if (!isDestroy) Explosion();
    HeroBullet::DoDestroy();
}

bool BulletCarrier::MoveTo(Vec2 point, float unitsPerSecond, float seconds) const {
    SetPosition(MoveTowards(Position(), point, unitsPerSecond * seconds));
    return Distance(Position(), point) < kArrivalDistance;
}

void BulletMine::Describe(Fields& fields) {
    BulletCarrier::Describe(fields);
    REQUIRED(liveLight_);
}

void BulletMine::Lay(Vec2 place) {
    Initlize();
    // Initlize comes first because it may be what finds the body that SetLive switches.
    SetLive(false);
    place_ = place;
    rested_ = 0;
}

void BulletMine::DoMove() {
    // The simulated body doubles as the armed state: once live, the mine neither slides nor
    // counts. Rest is counted only at the place itself.
    if (body->IsSimulated() || !MoveTo(place_, speed, SlideSeconds())) return;
    rested_ += Time::Delta();
    if (rested_ > kArmingSeconds) SetLive(true);
}

void BulletMine::SetLive(bool live) const {
    body->SetSimulated(live);
    liveLight_->SetActive(live);
}

void BulletBomb::Explosion() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Explosion);
    Leave<BulletExplosion>(radiusExplosion);
}

void BulletBombNuclear::Explosion() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Explosion);
    // Leave scales the fallout before arming it, since its radius is measured then. The life can
    // follow, as it is first read in an update.
    Leave<BulletExplosionNuclear>(radiusExplosion)->timeLife = timeLifeExplosionNuclear;
}

void BulletBombStun::Explosion() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Explosion);
    Leave<BulletExplosionStun>(radiusExplosion)->timeStun = timeStun;
}

void BulletMagic::Explosion() {
    Leave<BulletExplosionMagic>(raidusExplosion);
}

void BulletFromSky::Describe(Fields& fields) {
    BulletCarrier::Describe(fields);
    REQUIRED(transStone_, transShadown_, initPos_, curveShadown_);
}

void BulletFromSky::Initlize(Vec2 direction) {
    BulletCarrier::Initlize(direction);
    // A reused meteor still holds the time of its last fall, so this must precede ShowFall.
    time_ = 0;
    ShowFall();
}

void BulletFromSky::DoMove() {
    BulletCarrier::DoMove();
    // Progress, not seconds: a speedStone of 2 lands the meteor in half a second.
    time_ += Time::Delta() * speedStone;
    ShowFall();
    if (time_ > 1) DoDestroy();
}

void BulletFromSky::ShowFall() const {
    transStone_->SetLocalPosition(Lerp(initPos_, {0, 0}, time_));
    transShadown_->SetScale(curveShadown_.Evaluate(time_));
}

void BulletFromSky::Explosion() {
    // Must use the same bound as DoMove, or a landed meteor would leave no blast.
    if (time_ <= 1) return;
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::StoneFromSky);
    Leave<BulletExplosionStoneFromSky>(rangeExplosion);
}

}  // namespace game
