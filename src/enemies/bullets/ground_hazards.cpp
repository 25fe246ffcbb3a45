/*
 * Runs three kinds of ground hazard, which differ in how they find the hero. Poison measures the
 * distance itself on a timer, the puddle waits for trigger contact while it is armed, and
 * quicksand slows through the stay callback. Their timers and looks are set anew on each use.
 */
#include "enemies/bullets/ground_hazards.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kPoisonTick = 0.5f;
constexpr float kRearmSeconds = 0.75f;
constexpr float kSandSlowSeconds = 0.2f;
constexpr float kSandSlow = 0.7f;

}  // namespace

REGISTER_COMPONENT(BulletEnemyChemical);
REGISTER_COMPONENT(BulletEnemyChemical2);
REGISTER_COMPONENT(BulletEnemyChemical3);
REGISTER_COMPONENT(BulletEnemySand);

void BulletEnemyChemical::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    activeAllways = true;
    layerMask = ConfigGame::LayerHero;
    // Must be read before the scale is reset: a radius of 0.5 at scale 3 reaches 1.5 units.
    sizeExplosion = node->Get<CircleCollider>()->radius * node->Scale().x;
    node->SetScale(1);
    delayTimeActiveBullet_ = 0;
}

void BulletEnemyChemical::DoMove() {
    if (delayTimeActiveBullet_ > 0) {
        delayTimeActiveBullet_ -= Time::Delta();
        return;
    }
    // The timer restarts even if the hero was out of reach, so one who steps in may have up to
    // half a second before the first hit.
    delayTimeActiveBullet_ = kPoisonTick;
    PlayerCharacter& hero = CoreGame::Hero();
    if (Distance(hero.Position(), Position()) < sizeExplosion && !IsVetoed()) hero.DoGetHit(damage);
}

void BulletEnemyChemical3::Initlize(Vec2 direction) {
    BulletEnemy::Initlize(direction);
    node->SetScale(1);
    delayTimeActiveBullet_ = 0;
    active_ = false;
}

void BulletEnemyChemical3::DoMove() {
    BulletEnemy::DoMove();
    if (active_) return;
    // Zero still counts as waiting: after `Initlize` the first move takes the delay below zero and
    // the next one arms the puddle.
    if (delayTimeActiveBullet_ >= 0) {
        delayTimeActiveBullet_ -= Time::Delta();
    } else {
        active_ = true;
        // Loaded on arming, but it does not run down until a hit clears `active_`.
        delayTimeActiveBullet_ = kRearmSeconds;
    }
}

void BulletEnemyChemical3::OnTriggerStay(Collider& other) {
    if (!active_ || other.node->layer != layerMask) return;
    if (auto* target = other.node->TryGet<BaseCharacter>()) {
        // The base version is named because this class's own override does nothing. Disarming
        // afterwards limits the puddle to one hit per arming.
        BulletEnemy::DoActiveBullet(*target);
        active_ = false;
    }
}

void BulletEnemySand::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    REQUIRED(mSandAnim_, mSandStatic_, mSandExp_);
}

void BulletEnemySand::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    activeAllways = true;
    layerMask = ConfigGame::LayerHero;
}

void BulletEnemySand::SetShowWithAnim(bool isAnim) {
    mSandAnim_->SetActive(isAnim);
    mSandExp_->SetActive(isAnim);
    mSandStatic_->SetActive(!isAnim);
}

void BulletEnemySand::DoActiveBulletStay(BaseCharacter& target) {
    // The slowdown is short and renewed by contact, so it soon ends once the hero leaves.
    target.DoGetHitSlow(kSandSlowSeconds, kSandSlow, 0);
}

void BulletEnemySand::DoDestroy() {
    BaseBullet::DoDestroy();
    for (const auto& look : {mSandAnim_, mSandStatic_, mSandExp_}) {
        // With each look off, a reused patch stays unseen until `SetShowWithAnim` picks one.
        look->SetActive(false);
    }
}

}  // namespace game
