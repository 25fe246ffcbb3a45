/*
 * Hurts enemies by asking the battle who is within a radius, instead of relying on contacts. Tick
 * is the shared clock: it runs the countdown, deals the damage and answers a count, which each
 * kind of area adds to its total or ignores. The trail and the fade at the end work on plain
 * bullets: one drops fires where the hero stands, the other ties opacity to the life that is left.
 */
#include "hero/bullets/area_bullets.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kElectricTickSeconds = 0.25f;
constexpr float kBallExtraRadius = 0.25f;
constexpr float kSecondsBetweenFires = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(BulletAllwaysDamge);
REGISTER_COMPONENT(BulletElectrix);
REGISTER_COMPONENT(BulletBallKnockBack);
REGISTER_COMPONENT(BulletBall);
REGISTER_COMPONENT(BulletChemical);
REGISTER_COMPONENT(BulletExplosionNuclear);
REGISTER_COMPONENT(BulletFire);
REGISTER_COMPONENT(BulletTrailFire);
REGISTER_COMPONENT(FadeWithAge);

void BulletAllwaysDamge::Initlize(Vec2 direction) {
    HeroBullet::Initlize(direction);
    activeAllways = true;
    UpdateSize();
}

void BulletAllwaysDamge::UpdateSize() {
    // A collider radius of 0.5 at scale 3 gives 1.5. Only the x scale counts, and a later change
    // of scale needs another call.
    sizeExplosion = node->Get<CircleCollider>()->radius * node->Scale().x;
}

void BulletAllwaysDamge::DoMove() {
    HeroBullet::DoMove();
    CountDamage(Tick(kTickSeconds));
}

int BulletAllwaysDamge::Tick(float interval) {
    if (!IsActive()) return 0;
    // A fresh area starts at 0 and hits on its first active frame. The frame that ends the
    // countdown does no damage: at 0.125 seconds a frame, half a second takes four frames and the
    // hit falls on the fifth.
    if (delayTimeActiveBullet > 0) {
        delayTimeActiveBullet -= Time::Delta();
        return 0;
    }
    delayTimeActiveBullet = interval;
    const auto enemies = ReachEnemies();
    for (const auto& enemy : enemies) {
        enemy->DoGetHit(damage);
    }
    return enemies.Count();
}

List<Ref<BaseEnemy>> BulletAllwaysDamge::ReachEnemies() {
    auto enemies = CoreGame::Instance()->GetEnemyWithSize(Position(), sizeExplosion);
    if (!enemies.empty()) PlaySound();
    return enemies;
}

void BulletElectrix::DoMove() {
    // Leaves out the base move, so direction and speed do not carry the field away.
    CountDamage(Tick(kElectricTickSeconds));
}

void BulletElectrix::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Electric);
}

void BulletBallKnockBack::Describe(Fields& fields) {
    BulletAllwaysDamge::Describe(fields);
    OPTIONAL(force);
}

void BulletBallKnockBack::DoMove() {
    BulletAllwaysDamge::DoMove();
    // On the frame of a hit the base has just refilled the countdown, so the push happens on that
    // frame too.
    if (!IsActive() || delayTimeActiveBullet <= 0) return;

    // A fist's countdown runs at double speed.
    delayTimeActiveBullet -= Time::Delta();
    for (const auto& enemy : ReachEnemies()) {
        if (enemy->IsBoss()) continue;
        enemy->DoGetHitKnockBackNoMass(pushSeconds_, force, 0, enemy->DirectionToHero());
    }
}

void BulletBallKnockBack::DoActiveBullet(BaseCharacter& target) {
    target.DoGetHit(damage);
    CountDamage();
}

BulletBall::BulletBall() {
    force = 0.2f;
    pushSeconds_ = 0.1f;
}

void BulletBall::UpdateSize() {
    BulletBallKnockBack::UpdateSize();
    // The extra reach grows with the fist: at scale 2 it adds 0.5.
    sizeExplosion += kBallExtraRadius * node->Scale().x;
}

void GroundArea::DoMove() {
    HeroBullet::DoMove();
    Tick(kTickSeconds);
}

void BulletTrailFire::DoMove() {
    SetPosition(CoreGame::Hero().Position());
    time_ -= Time::Delta();
    if (time_ > 0) return;
    // The countdown starts at 0, so the first patch drops on the first move.
    time_ = kSecondsBetweenFires;
    const auto fire = CoreGame::Instance()->Spawn<BulletFire>(Position());
    fire->damage = damage;
    fire->Initlize();
}

void FadeWithAge::Awake() {
    bullet_ = node->Get<BaseBullet>();
}

void FadeWithAge::LateUpdate() {
    const float left = bullet_->timeLife - bullet_->timeLifeCurr;
    // An endless bullet stays opaque. Otherwise the alpha is 1 until 0.3 seconds are left, and 0.5
    // at 0.15.
    node->tint.a = bullet_->timeLife > 0 ? Clamp01(left / kFadeSeconds) : 1;
}

}  // namespace game
