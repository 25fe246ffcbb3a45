/*
 * Throws one shuriken a shot, at an enemy if one is found and otherwise straight along the aim.
 * AdapterPassivePlayer prepares count, damage, speed and reload from the level and the gear, and
 * DoActiveWeapon uses them to launch a BulletAutoAim.
 */
#include "hero/weapons/weapon_ninja.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "hero/bullets/bullet_auto_aim.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

// Units a second when seeking, units a frame when thrown straight.
constexpr float kSeekSpeed = 7;
// At 60 frames a second this comes to 12 units a second.
constexpr float kStraightSpeed = 0.2f;
constexpr float kFlightSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(WeaponNinja);

void CfgShuriken::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mSpeedAtk, mDamage);
}

void WeaponNinja::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(cfgShuriken_, imgSword_, raidus_);
}

void WeaponNinja::AdapterPassivePlayer() {
    const auto& gear = GetWeapon<GearShuriken>();
    countBullet = cfgShuriken_->mNumBullet[level] + gear.bonusBullet;
    atkBounus = cfgShuriken_->mDamage[level] + gear.bonusAtkShuriken;
    speedBulletActive = kSeekSpeed;
    sizeSkillActive = 1;
    // A reload of 2 seconds with a bonus of 0.25 becomes 1.5.
    fireReload = cfgShuriken_->mSpeedAtk[level] * (1 - bonusAtkSpeedIncome);
    AddPassivePlayer();
    imgSword_->sprite = LevelSprite("ninja");
}

void WeaponNinja::DoActiveWeapon() {
    // countBullet also limits the choice of targets here, along with the radius. The result may be
    // null.
    const auto target = CoreGame::Instance()->GetClosestEnemyWithPlayerRandom(countBullet, raidus_);
    const auto shuriken = CoreGame::Instance()->Take<BulletAutoAim>();
    Launch(*shuriken, Position());
    shuriken->timeLife = kFlightSeconds;
    shuriken->activeAllways = IsAwakeSkill();
    shuriken->maxReflect = 1;
    if (target) {
        shuriken->Seek(*target);
    } else {
        // Set after Launch so that this speed, counted per frame, is the one that holds; the
        // weapon's own is meant for seeking.
        shuriken->speed = kStraightSpeed;
        shuriken->Initlize(CoreGame::GetDirectWithPlayer());
    }
}

void WeaponNinja::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Ninja);
}

}  // namespace game
