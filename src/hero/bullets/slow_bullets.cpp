/*
 * Slows enemies by touch, through `DoGetHitSlow`, which takes the slow and the damage together.
 * These hits therefore bypass the inherited handling, and those that feed a total call
 * `CountDamage` themselves. The snowball only travels, and hands its slow and lifetime to the trap
 * that it leaves.
 */
#include "hero/bullets/slow_bullets.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/character/base_character.h"

namespace game {

namespace {

constexpr float kSecondsBetweenBites = 0.5f;
// It can be this short because each physics step inside the patch asks for the slow again.
constexpr float kTrapSlowSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(BulletTrap);
REGISTER_COMPONENT(BulletSlow);
REGISTER_COMPONENT(BulletWave);
REGISTER_COMPONENT(BulletShieldSlow);

void BulletTrap::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(percentSlow);
}

void BulletTrap::DoMove() {
    // The flag holds until the next update, so everyone inside is bitten in the same frame. The
    // wait starts at 0, so a new trap bites in its first update; with frames of 0.25 seconds it
    // bites again two updates later.
    isBiting_ = delayTimeActiveBullet_ <= 0;
    delayTimeActiveBullet_ = isBiting_ ? kSecondsBetweenBites : delayTimeActiveBullet_ - Time::Delta();
    HeroBullet::DoMove();
}

void BulletTrap::DoActiveBulletStay(BaseCharacter& target) {
    // Between bites the slow goes on with a damage of 0.
    target.DoGetHitSlow(kTrapSlowSeconds, percentSlow, isBiting_ ? damage : 0);
    if (isBiting_) CountDamage();
}

void BulletSlow::DoMove() {
    if (MoveTo(posTarget, speed)) DoDestroy();
}

void BulletSlow::Explosion() {
    const auto trap = Leave<BulletTrap>(sizeArea);
    trap->percentSlow = percentSlow;
    trap->timeLife = timeLife;
}

void BulletWave::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(timeDelaySlow);
}

void BulletWave::DoActiveBullet(BaseCharacter& target) {
    target.DoGetHitSlow(timeDelaySlow, percentSlow, damage);
    CountDamage();
}

void BulletShieldSlow::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    REQUIRED(timeSlow, percentSlow);
}

void BulletShieldSlow::DoActiveBulletStay(BaseCharacter& target) {
    target.DoGetHitSlow(timeSlow, percentSlow, damage);
}

}  // namespace game
