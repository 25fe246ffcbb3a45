/*
 * Gives each ultimate its own way to strike. The ring and the slash walk the battle's enemy list
 * and need no contact, while the fist and the shield act when touched. `Initlize` starts the
 * timers and clips anew for each use, so a bullet's values must be set before it wherever the
 * strike happens there. The shield alone changes the hero, whose immunity it must take back when
 * it leaves.
 */
#include "hero/bullets/ultimate_bullets.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kRingSeconds = 1.5f;
// From the hero.
constexpr Vec2 kBladeStart{0, -10};
constexpr Vec2 kBeamStart{0, 1};
constexpr float kSlashLandsAfter = 0.3f;
constexpr float kFistPushSeconds = 0.2f;
constexpr float kFistForce = 1;
constexpr float kMagicBlastScale = 3;
constexpr float kMagicBlastSeconds = 2;

}  // namespace

REGISTER_COMPONENT(BulletGod);
REGISTER_COMPONENT(BulletNinjaGod);
REGISTER_COMPONENT(BulletLazeGod);
REGISTER_COMPONENT(BulletSwordGod);
REGISTER_COMPONENT(BulletBoxingGod);
REGISTER_COMPONENT(BulletWizardMagicGod);
REGISTER_COMPONENT(BulletExplosionMagicGod);
REGISTER_COMPONENT(BulletSuperGun);
REGISTER_COMPONENT(BulletShield);

void BulletGod::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    REQUIRED(maxSize_);
}

void BulletGod::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    // The strike happens once, below; for the rest of this time the ring is only a look that
    // follows the hero.
    timeLife = kRingSeconds;
    for (const auto& enemy : CoreGame::Instance()->allEnemys) {
        if (enemy->disWithCharacter < maxSize_) enemy->DoGetHit(damage);
    }
}

void BulletGod::DoMove() {
    SetPosition(CoreGame::Hero().Position());
}

void SkeletonBullet::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    REQUIRED(animationSword_);
}

void BulletNinjaGod::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    animationSword_->SetAnimation(0, "animation", true);
    // It starts ten units below the hero and rises from there.
    SetPosition(CoreGame::Hero().Position() + kBladeStart);
}

void BulletNinjaGod::DoMove() {
    // `speed` is in units an update here, as it is for the Wizard's bolt.
    node->Translate({0, speed});
    BaseBullet::DoMove();
}

void BulletLazeGod::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    SetPosition(CoreGame::Hero().Position() + kBeamStart);
    // A reused beam would otherwise start its sweep at the angle where the last one ended.
    node->SetRotation(0);
}

void BulletSwordGod::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    animationSword_->SetAnimation(0, "animation", false);
    timeActive_ = kSlashLandsAfter;
}

void BulletSwordGod::DoMove() {
    // Once the slash has landed the timer is unset, so later updates can't strike again.
    if (!timeActive_) return;
    *timeActive_ -= Time::Delta();
    if (*timeActive_ > 0) return;
    timeActive_.reset();
    for (const auto& enemy : CoreGame::Instance()->allEnemys) {
        // The view is tested at the moment of landing, so enemies that walked in since the start
        // are hit too.
        if (CoreGame::IsInsideScreen(enemy->Position())) enemy->DoGetHit(damage);
    }
}

void BulletBoxingGod::DoActiveBullet(BaseCharacter& target) {
    // The damage travels with the push, and without the inherited handling nothing here spends the
    // fist.
    target.DoGetHitKnockBack(kFistPushSeconds, kFistForce, damage);
}

void BulletWizardMagicGod::DoMove() {
    BaseBullet::DoMove();
    node->Translate({0, -speed});
}

void BulletWizardMagicGod::DoDestroy() {
    // A bolt may be ended more than once, by a hit and by its age, but must leave only one blast.
    if (isDestroy) return;
    const auto blast = CoreGame::Instance()->Spawn<BulletExplosionMagicGod>(Position());
    blast->damage = damage;
    blast->timeLife = kMagicBlastSeconds;
    blast->node->SetScale(kMagicBlastScale);
    // Last, after the damage, the lifetime and the scale are set.
    blast->Initlize();
    BaseBullet::DoDestroy();
}

void BulletSuperGun::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    // With its body out of the simulation the shell touches nobody until the first clip is over.
    body->SetSimulated(false);
    animationSword_->SetAnimation(0, "animation", false);
    animationSword_->onComplete.Set(this, [this](const std::string& name) {
        // The second clip reports its end as well, and must not start itself again.
        if (name != "animation") return;
        body->SetSimulated(true);
        animationSword_->SetAnimation(0, "animation2", false);
    });
}

void BulletShield::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    REQUIRED(look_);
}

void BulletShield::OnUnActive() {
    BaseBullet::OnUnActive();
    // Only a shield that was touched gives the immunity back, so one that was never used doesn't
    // end an immunity from elsewhere.
    if (std::exchange(active_, false)) CoreGame::Hero().immuneDamge = false;
    // Back to waiting without a time limit, for the next use.
    timeLife = 0;
}

void BulletShield::DoMove() {
    SetPosition(CoreGame::Hero().Position());
}

void BulletShield::DoActiveBullet(BaseCharacter&) {
    // Later touches neither restart nor lengthen the shield's time.
    if (std::exchange(active_, true)) return;
    CoreGame::Hero().immuneDamge = true;
    timeLife = timeLifeActiveShield;
    look_->SetBool("active", true);
}

}  // namespace game
