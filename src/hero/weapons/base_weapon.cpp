/*
 * Runs the common cycle of the hero's weapons: a reload countdown, a burst of shots and the
 * numbers behind them. DoUpdateWeapon drives the cycle and calls Fire, which subclasses fill in.
 * Each level change goes through LevelUp to AdapterPassivePlayer, where a subclass reads its
 * config and then lets AddPassivePlayer scale it. Launch hands the finished numbers to a bullet.
 */
#include "hero/weapons/base_weapon.h"

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "engine/anim/skeleton.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "framework/battle_support/preb_mananger.h"
#include "hero/bullets/hero_bullet.h"
#include "hero/character/player_character.h"
#include "hero/skills/passive_skills.h"

namespace game {

void BaseWeapon::Describe(Fields& fields) {
    EntityGame::Describe(fields);
    OPTIONAL(typeWeapon, level, countBullet, fireReload, fireRate);
}

void BaseWeapon::Initilize() {
    SetActive(true);
    // Taken before LevelUp applies the config, so the first wait uses the reload time held until
    // now.
    fireReloadCurr_ = fireReload;
    LevelUp(level);
}

void BaseWeapon::LevelUp(int newLevel) {
    level = newLevel;
    AdapterPassivePlayer();
}

void BaseWeapon::DoAwakePower(const PlayerCharacter& hero) {
    // Passes at level 4 only, the last ordinary one, and then jumps to the awakened level.
    if (IsLevelMax() && !IsAwakeSkill() && BaseSkillPassive::HasMasteredPairOf(hero, ToInt(typeWeapon))) {
        LevelUp(ConfigGame::LevelAwakePower);
    }
}

void BaseWeapon::AddAttack() {
    PlayerCharacter& hero = CoreGame::Hero();
    hero.actionAtk.Set(this, [] { CoreGame::Hero().animHero->SetAnimation(0, "attack1", true); });
    hero.PlayAnim(TypeAnim::Atk);
}

void BaseWeapon::AddAtkSpeed(float amount) {
    bonusAtkSpeedIncome += amount;
    // Applies the whole level again, so that a subclass can work the new bonus into freshly read
    // numbers.
    AdapterPassivePlayer();
}

// Two countdowns run here, one between reloads and one between shots. With 3 shots and a fireRate
// of 0.1, a later burst fires about 0.1, 0.2 and 0.3 seconds after its reload, because the last
// shot of the burst before left the shot countdown full.
void BaseWeapon::DoUpdateWeapon() {
    ReadDebugKeys();

    if (fireReloadCurr_ < 0) {
        fireReloadCurr_ = fireReload;
        // Assigned, not added: shots still unfired from the last reload are dropped.
        ammo_ = countBullet;
        PlaySound();
    } else {
        fireReloadCurr_ -= Time::Delta();
    }

    if (ammo_ <= 0) return;
    if (fireRate == 0) {
        Fire();
        ammo_ = 0;
    } else if (timeFireRate_ < 0) {
        Fire();
        --ammo_;
        timeFireRate_ = fireRate;
    } else {
        timeFireRate_ -= Time::Delta();
    }
}

void BaseWeapon::ReadDebugKeys() {
    if (Input::DebugKeyDown("Space")) LevelUp(std::min(level + 1, ConfigGame::LevelAwakePower));
    if (Input::DebugKeyDown("M")) CoreGame::Instance()->levelUpMng->LevelUpPerk();
}

float BaseWeapon::GetNormalTimeReload() const {
    // The countdown dips below 0 just before a reload, hence the clamp. A reload time of 0 gives 0
    // instead of a division by zero.
    return fireReload > 0 ? Clamp01(fireReloadCurr_ / fireReload) : 0;
}

// Changes the fields in place, so they must have been read anew from the config before each call,
// or the bonuses would pile up. A reload of 2 seconds with a speed bonus of 0.2 becomes 1.6, and a
// second call would make it 1.28.
void BaseWeapon::AddPassivePlayer() {
    const PlayerCharacter& hero = CoreGame::Hero();
    const BonusPasstive& passives = hero.BonusPasstive;
    timeLifeActiveBullet *= 1 + passives.mBounsTimeLifeSkill;
    fireReload *= 1 - passives.mBonusSpeedAtk;
    sizeSkillActive *= 1 + passives.mBonusSizeSkill;
    speedBulletActive *= 1 + passives.mBonusSpeedBullet;
    // The attack passive favours weapons: it counts twice here, beside its share in `atk`.
    atkBounus += 2 * passives.mBonusAtk + passives.mBonusSpeedGrowUp;

    if (hero.mainWeapon != this) return;
    // The tree's whole percentages become fractions first, and what they take is added.
    fireReload += hero.BonusSkillPoint.bonusAtkSpeed / -100 * fireReload;
    speedBulletActive += hero.BonusSkillPoint.bonusSpeedBullet / 100 * speedBulletActive;
}

Vec2 BaseWeapon::AimDirection(float fanDegrees) {
    return CoreGame::DirFromAngle(CoreGame::Hero().transTragetCrossHair->Rotation() - fanDegrees);
}

void BaseWeapon::PointAlongAim(Node& look) {
    // The hero is mirrored when it aims left, so in its own space it always aims right.
    const Vec2 aim = AimDirection();
    // An aim of (-0.6, 0.8) is used as (0.6, 0.8), which turns the child by about 53 degrees
    // instead of 127.
    look.SetLocalRotation(AngleOf({std::abs(aim.x), aim.y}));
}

void BaseWeapon::Launch(HeroBullet& bullet, Vec2 position) const {
    bullet.SetPosition(position);
    bullet.node->SetScale(sizeSkillActive);
    bullet.OpenUpdate(IsAwakeSkill());
    bullet.speed = speedBulletActive;
    bullet.damage = GetAtk();
    // Comes last, because the bullet may move in this very frame and needs its speed and damage by
    // then.
    CoreGame::Instance()->EnlistNow(bullet);
}

Sprite BaseWeapon::LevelSprite(const std::string& name) const {
    return IsAwakeSkill() ? PrebMananger::GetSpriteSkillAwakeByName(name)
                          : PrebMananger::GetSpriteSkillNormalByName(name);
}

// The suit must hold a weapon, since the result is dereferenced unchecked. GetWeapon then tests
// its kind.
const GearWeapon& BaseWeapon::WornWeapon() {
    return *CoreGame::Hero().characterSuit.weapon();
}

}  // namespace game
