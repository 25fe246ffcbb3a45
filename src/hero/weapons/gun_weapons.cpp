/*
 * Turns a level's config row and the gear's bonuses into bullets that leave along the hero's aim.
 * For the revolvers and the gun-sword, AdapterPassivePlayer writes reload, count, damage and speed
 * into inherited fields, then calls AddPassivePlayer. Fire and DoActiveWeapon later read those
 * fields, take a bullet from CoreGame, place it and give it a direction through Face and Initlize.
 * WeaponRange skips the config step, and WeaponGun adds no code to the base.
 */
#include "hero/weapons/gun_weapons.h"

#include "battle/core/core_game.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

// How far to the side of the aim each revolver's shots start.
constexpr float kBarrelOffset = 0.05f;
constexpr int kMachineGun = 2;

// In a fan of two only the left beam counts as middle, in four or six the inner pair, and in five
// the inner three.
struct Beam {
    // Clockwise from the aim.
    float degrees;
    // The gear can double its damage.
    bool middle = false;
};
// For one to six beams.
const List<List<Beam>> kLaserFans = {
    {{0, true}},
    {{-10, true}, {10}},
    {{-25}, {0, true}, {25}},
    {{-30}, {-10, true}, {10, true}, {30}},
    {{-45}, {-22.5f}, {0, true}, {22.5f, true}, {45}},
    {{-45}, {-30}, {-15, true}, {15, true}, {30}, {45}},
};

// Filled from the front: three beams use 0, 60 and -60, and five leave only the direction straight
// behind empty. The list limits countBullet to 5.
const List<float> kRangeFan = {0, 60, -60, 120, -120};

}  // namespace

REGISTER_COMPONENT(Weapon6Gun);
REGISTER_COMPONENT(WeaponSwordGunLaze);
REGISTER_COMPONENT(WeaponRange);
REGISTER_COMPONENT(WeaponGun);

void CfgPistol::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mRange, mSpeedAtk, mDamage, mSpeedBullet);
}

void Weapon6Gun::Barrel::Describe(Fields& fields) {
    REQUIRED(lock, gun);
}

void Weapon6Gun::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(cfgPistol_, barrels_, curve_, speedCurve_);
}

// Assigns each value afresh from the config, so a repeated call does not stack the gear's bonus on
// an earlier result.
void Weapon6Gun::AdapterPassivePlayer() {
    const auto& gear = GetWeapon<GearGun>();
    countBullet = cfgPistol_->mNumBullet[level] + gear.bonusBulletWave;
    speedBulletActive = cfgPistol_->mSpeedBullet[level];
    // The gear's share is a whole percentage, taken of the reload before it is divided.
    const float reload = cfgPistol_->mSpeedAtk[level];
    // Both bonuses are taken of the full reload and do not compound: 0.5 seconds with a gear bonus
    // of 20 and a passive bonus of 0.1 gives 0.5 - 0.1 - 0.05 = 0.35.
    fireReload = reload + reload * gear.bonusSpeedAtk / -100 - reload * bonusAtkSpeedIncome;
    timelifeBullet_ = cfgPistol_->mRange[level];
    sizeSkillActive = 1;
    atkBounus = cfgPistol_->mDamage[level];
    AddPassivePlayer();

    for (int i = 0; i < barrels_.Count(); ++i) {
        // Awakened, only index 2 is shown; before that, only 0 and 1.
        barrels_[i].lock->SetActive((i == kMachineGun) == IsAwakeSkill());
    }
}

void Weapon6Gun::DoUpdateWeapon() {
    for (Barrel& barrel : barrels_) {
        PointAlongAim(*barrel.lock);
        barrel.timeCurve = Clamp01(barrel.timeCurve + Time::Delta() * speedCurve_);
        barrel.gun->SetLocalPosition({-curve_.Evaluate(barrel.timeCurve), 0});
    }
    BaseWeapon::DoUpdateWeapon();
}

void Weapon6Gun::Fire() {
    const Vec2 aim = CoreGame::GetDirectWithPlayer();
    const auto bullet = CoreGame::Instance()->Take<BulletGun>();
    // 90 degrees is the hero's right, so barrel 0 shoots from the right and barrel 1 from the
    // left. The side goes on alternating for the machine gun.
    Launch(*bullet, Position() + AimDirection(90) * (lockFire_ ? -kBarrelOffset : kBarrelOffset));
    bullet->timeLife = timelifeBullet_;
    bullet->activeAllways = GetWeapon<GearGun>().ingnoreBlock;
    bullet->Face(aim);
    bullet->Initlize(aim);

    // As an index, lockFire_ is 0 or 1. Progress 0 restarts the kick, which DoUpdateWeapon then
    // plays back to 1.
    barrels_[IsAwakeSkill() ? kMachineGun : lockFire_].timeCurve = 0;
    lockFire_ = !lockFire_;
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Shoot);
}

void CfgLazeSword::Describe(Fields& fields) {
    REQUIRED(mNumTurn, mNumBullet, mDamage, mSpeedAtk, mSpeedBullet);
}

void WeaponSwordGunLaze::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(cfgLazeSword_, imgLaze_, distanceToShoot_);
}

void WeaponSwordGunLaze::AdapterPassivePlayer() {
    const auto& gear = GetWeapon<GearWeaponLaze>();
    atkBounus = cfgLazeSword_->mDamage[level];
    fireReload = cfgLazeSword_->mSpeedAtk[level] * (1 - bonusAtkSpeedIncome);
    // Here countBullet holds the number of fans; the beams in each fan are kept apart in
    // countWaveBullet_.
    countBullet = cfgLazeSword_->mNumTurn[level] + gear.bonusBullet;
    countWaveBullet_ = cfgLazeSword_->mNumBullet[level] + gear.bonusWaveBullet;
    speedBulletActive = cfgLazeSword_->mSpeedBullet[level];
    sizeSkillActive = 1;
    AddPassivePlayer();
    imgLaze_->sprite = LevelSprite("gunLaze");
}

void WeaponSwordGunLaze::DoUpdateWeapon() {
    PointAlongAim(*imgLaze_->node);
    BaseWeapon::DoUpdateWeapon();
}

void WeaponSwordGunLaze::DoActiveWeapon() {
    const bool doubleMiddle = GetWeapon<GearWeaponLaze>().bonusx2Damage;
    // The row is picked by beam count, so countWaveBullet_ must stay within 1 to 6: 3 picks -25, 0
    // and 25 degrees.
    for (const Beam& beam : kLaserFans[countWaveBullet_ - 1]) {
        const Vec2 direction = AimDirection(beam.degrees);
        const auto bullet = CoreGame::Instance()->Take<BulletFollowDirect>();
        // Each beam is moved out along its own direction, so a fan starts on an arc around the
        // weapon.
        Launch(*bullet, Position() + direction * distanceToShoot_);
        // Multiplies the damage that the bullet already holds, so it has to follow Launch.
        if (doubleMiddle && beam.middle) bullet->damage *= 2;
        bullet->Face(direction);
        bullet->Initlize(direction);
    }
}

void WeaponRange::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    OPTIONAL(distanceToShoot_);
}

// Places and enlists its bullets itself instead of calling Launch, and writes neither damage nor
// speed.
void WeaponRange::DoActiveWeapon() {
    for (int i = 0; i < countBullet; ++i) {
        const Vec2 direction = AimDirection(kRangeFan[i]);
        const auto bullet = CoreGame::Instance()->Take<BulletFollowDirect>();
        bullet->SetPosition(Position() + direction * distanceToShoot_);
        bullet->OpenUpdate(IsAwakeSkill());
        bullet->Face(direction);
        bullet->Initlize(direction);
        CoreGame::Instance()->EnlistNow(*bullet);
    }
}

}  // namespace game
