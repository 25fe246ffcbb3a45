/*
 * Runs the hammer's cycle of wind-up, throw, flight and return. DoActiveWeapon throws only with
 * the hammer in hand and a target present; Throw then clears inHand_ and hangs FlyOut on the
 * bullet's actionWaitBullet. FlyOut ends the flight or, with the gear's flyBack, hands over to
 * FlyBack, and both ways end in RestHammer, which makes the next throw possible. percentCoutDown_
 * follows the whole cycle as the weapon's gauge.
 */
#include "hero/weapons/weapon_hammer.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "hero/bullets/lightning_bullets.h"
#include "hero/character/player_character.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

constexpr float kWindUpSeconds = 0.2f;
// Checked against the throws already made, so counts 0, 3 and 6 call the thunder. Throws before
// the awakening count too.
constexpr int kThrowsPerSuperThunder = 3;
constexpr float kSuperThunderSeconds = 1;
constexpr float kLongSuperThunderSeconds = 2.2f;
// Units a second, and the distance within which the hero catches it.
constexpr float kReturnSpeed = 8;
constexpr float kCatchDistance = 0.1f;

}  // namespace

REGISTER_COMPONENT(WeaponHammer);

void CfgMjolnir::Describe(Fields& fields) {
    REQUIRED(mRange, mDamageHammer, mDamageLighting, mSpeedBullet);
}

void WeaponHammer::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(cfgMjolnir_, atkBonusSuperLighing_, transHammer_, hammer2_, anim1HandHammer_, anim2HandHammer_);
}

void WeaponHammer::Initilize() {
    BaseWeapon::Initilize();
    // The attack animation does not loop, so the hero is put back to moving when it ends.
    CoreGame::Hero().animHero->onComplete.Add(this, [](const std::string& name) {
        if (name == "attack1") CoreGame::Hero().PlayAnim(TypeAnim::Move);
    });
    AddAttack();
}

void WeaponHammer::AddAttack() {
    CoreGame::Hero().actionAtk.Set(this, [this] {
        CoreGame::Hero().animHero->SetAnimation(0, "attack1", false);
        anim1HandHammer_->Play("Atk");
        anim2HandHammer_->Play("Hammer");
    });
}

void WeaponHammer::AdapterPassivePlayer() {
    hammer2_->SetActive(IsAwakeSkill());
    fireReload = 0;
    atkBounus = cfgMjolnir_->mDamageHammer[level];
    speedBulletActive = cfgMjolnir_->mSpeedBullet[level];
    AddPassivePlayer();
}

float WeaponHammer::GetAtkLighting() const {
    const PlayerCharacter& hero = CoreGame::Hero();
    // With an attack of 100, a factor of 0.5 and a bonus of 0.2 this is 100 * 0.5 * 1.2 = 60.
    return hero.GetAtk() * cfgMjolnir_->mDamageLighting[level] * (1 + hero.BonusPasstive.mBonusAtk);
}

float WeaponHammer::GetAtkSuperLighting() const {
    const PlayerCharacter& hero = CoreGame::Hero();
    // The passive bonus enlarges only the added part: 100 with a factor of 0.5 and a bonus of 0.2
    // gives 100 * (1 + 0.6) = 160.
    return hero.GetAtk() * (1 + atkBonusSuperLighing_ * (1 + hero.BonusPasstive.mBonusAtk));
}

void WeaponHammer::DoActiveWeapon() {
    const auto target = CoreGame::Instance()->GetClosestEnemyWithPlayer();
    // Comes before the early return, so the hand looks empty during the flight even with no enemy
    // about.
    transHammer_->SetActive(inHand_);
    if (!target || !inHand_) return;
    percentCoutDown_ = 1;
    // The wind-up runs down only while there is a target. It starts at 0, so the very first throw
    // goes at once.
    if (timeDelay_ > 0) {
        CoreGame::Hero().PlayAnim(TypeAnim::Atk);
        timeDelay_ -= Time::Delta();
        return;
    }
    // Must precede Throw, which raises count_.
    if (IsAwakeSkill() && count_ % kThrowsPerSuperThunder == 0) CallSuperThunder(target->Position());
    Throw(target->Position());
}

void WeaponHammer::CallSuperThunder(Vec2 target) const {
    const auto thunder = CoreGame::Instance()->Spawn<BulletSuperThunder>(target);
    thunder->timeLife =
        GetWeapon<GearThorHammer>().specialSkill ? kLongSuperThunderSeconds : kSuperThunderSeconds;
    thunder->damage = GetAtkSuperLighting();
    thunder->Initlize();
    anim2HandHammer_->Play("Hammer");
}

void WeaponHammer::Throw(Vec2 target) {
    // Normalized, so the target's distance has no effect on the flight.
    const Vec2 direction = Normalized(target - CoreGame::Hero().Position());
    const auto hammer = CoreGame::Instance()->Spawn<BulletThor>(Position());
    hammer->OpenUpdate(IsAwakeSkill());
    hammer->speed = speedBulletActive;
    hammer->damage = GetAtk();
    hammer->dameLighing = GetAtkLighting();
    hammer->bonusLighting = GetWeapon<GearThorHammer>().bonusThunder;
    hammer->Face(direction);
    hammer->Initlize(direction);
    hammer->actionWaitBullet.Set(this, [this, hammer] { FlyOut(*hammer); });

    inHand_ = false;
    timeFlown_ = 0;
    percentCoutDown_ = 0;
    ++count_;
}

void WeaponHammer::FlyOut(BulletThor& hammer) {
    const bool flyBack = GetWeapon<GearThorHammer>().flyBack;
    const float seconds = cfgMjolnir_->mRange[level];
    timeFlown_ += Time::Delta();
    // A returning hammer fills only half the gauge on its way out: after 1 of 2 seconds it shows
    // 0.25, and without flyBack 0.5.
    percentCoutDown_ = Clamp01(timeFlown_ / seconds) * (flyBack ? 0.5f : 1);
    if (timeFlown_ <= seconds) return;
    if (!flyBack) return RestHammer(hammer);
    hammer.speed = 0;
    // The way back times itself from zero, with the same field.
    timeFlown_ = 0;
    hammer.actionWaitBullet.Set(this, [this, &hammer] { FlyBack(hammer); });
}

void WeaponHammer::FlyBack(BulletThor& hammer) {
    const Vec2 hand = CoreGame::Hero().Position();
    timeFlown_ += Time::Delta();
    // Fills the second half in half a second, however far the hammer is, then stays at 1 until the
    // catch.
    percentCoutDown_ = Clamp01(0.5f + timeFlown_);
    // Steers for where the hero is now, so a moving hero is followed. MoveTowards does not
    // overshoot, so a long frame cannot carry the hammer past the hand.
    hammer.SetPosition(MoveTowards(hammer.Position(), hand, kReturnSpeed * Time::Delta()));
    if (Distance(hammer.Position(), hand) < kCatchDistance) RestHammer(hammer);
}

void WeaponHammer::RestHammer(BulletThor& hammer) {
    hammer.DoDestroy();
    inHand_ = true;
    // Makes the next throw wait for a fresh wind-up.
    timeDelay_ = kWindUpSeconds;
    percentCoutDown_ = 1;
}

}  // namespace game
