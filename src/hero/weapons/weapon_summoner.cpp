/*
 * Fights with gusts along the aim and with rings of turrets that replace one another.
 * DoUpdateWeapon runs the base weapon, then the turrets, then the countdown to the next ring,
 * while DoActiveWeapon sends the gusts. Summon ends the living turrets, places new ones and
 * restarts the countdown. Old and new turrets share one list until UpdateTurrets returns the
 * destroyed ones to the pool.
 */
#include "hero/weapons/weapon_summoner.h"

#include "battle/core/core_game.h"
#include "engine/anim/animator.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/character_gun_auto.h"
#include "hero/character/player_character.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

constexpr float kRingRadius = 2;
constexpr float kTurretDeathSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(WeaponSummoner);

void CfgSolider::Describe(Fields& fields) {
    REQUIRED(mDamage, mArmor, mHp, mSpeedAtk, mRange, mNumBullet, mSize);
}

void CfgTessen::Describe(Fields& fields) {
    REQUIRED(mNumSolider, mCdfSolider, mSpeedAtk, mSpeedSummon, mDamage, mSpeedBullet);
}

void WeaponSummoner::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(cfgTessen_, imgSword_, animator_);
}

void WeaponSummoner::LevelUp(int newLevel) {
    BaseWeapon::LevelUp(newLevel);
    // After the base call, so that the ring is built for the new level without waiting for the
    // countdown.
    Summon();
}

void WeaponSummoner::AdapterPassivePlayer() {
    // Makes the next DoSummoner call a new ring, unless Summon runs first and restarts the
    // countdown.
    timeToSummon_ = 0;
    fireReload = cfgTessen_->mSpeedAtk[level];
    atkBounus = cfgTessen_->mDamage[level];
    speedBulletActive = cfgTessen_->mSpeedBullet[level];
    sizeSkillActive = cfgTessen_->mCdfSolider[level].mSize;
    AddPassivePlayer();
    // The attack speed bonus shortens the wait between rings: 10 seconds with 0.2 becomes 8.
    timeDelaySummon_ = cfgTessen_->mSpeedSummon[level] * (1 - CoreGame::Hero().BonusPasstive.mBonusSpeedAtk);
    imgSword_->sprite = LevelSprite("fanhand");
}

void WeaponSummoner::DoUpdateWeapon() {
    BaseWeapon::DoUpdateWeapon();
    UpdateTurrets();
    // Last, so a ring summoned here gets its first update in the next frame.
    DoSummoner();
}

void WeaponSummoner::DoSummoner() {
    if (timeToSummon_ > 0) {
        timeToSummon_ -= Time::Delta();
    } else {
        Summon();
    }
}

void WeaponSummoner::DoActiveWeapon() {
    const Vec2 aim = CoreGame::GetDirectWithPlayer();
    const auto gust = CoreGame::Instance()->Take<BulletFanHand>();
    Launch(*gust, CoreGame::Hero().Position());
    gust->Face(aim);
    gust->Initlize(aim);
    animator_->Play("cast");
}

float WeaponSummoner::GetNormalTimeReload() const {
    // The gauge shows the next ring, not the next gust: 2 of 8 seconds left gives 0.75. Clamping
    // covers a countdown that has run slightly below zero.
    return Clamp01(1 - timeToSummon_ / timeDelaySummon_);
}

void WeaponSummoner::Summon() {
    for (const auto& turret : allCharacterGunAuto_) {
        // Dying turrets stay in the list and are still updated until they are marked destroyed.
        if (!turret->isDead) turret->DoDead(kTurretDeathSeconds);
    }
    const int count = cfgTessen_->mNumSolider[level] + GetWeapon<GearSummoner>().bonusSummon;
    const int firstAngle = Random::Int(0, 90);
    for (int i = 0; i < count; ++i) {
        // Whole-number division: 3 turrets from a first angle of 40 stand at 40, 160 and 280
        // degrees, while 7 stand 51 apart with a last gap of 54. A count of 0 never gets here, so
        // it cannot divide by zero.
        const int wholeDegrees = 360 / count * i + firstAngle;
        PlaceTurret(Position() + CoreGame::DirFromAngle(wholeDegrees) * kRingRadius);
    }
    timeToSummon_ = timeDelaySummon_;
}

void WeaponSummoner::PlaceTurret(Vec2 position) {
    const PlayerCharacter& hero = CoreGame::Hero();
    const CfgSolider& soldier = cfgTessen_->mCdfSolider[level];
    const auto turret = CoreGame::Instance()->Take<CharacterGunAuto>();
    turret->SetPosition(position);
    turret->node->SetScale(sizeSkillActive);
    // The soldier's values are factors of the hero's: an attack of 100 with 0.3 gives 30. They are
    // taken at the summoning, and later changes to the hero reach only the next ring.
    turret->atkCurr = hero.GetAtk() * soldier.mDamage;
    turret->defCurr = hero.GetDef() * soldier.mArmor;
    turret->hpCurr = hero.GetHp() * soldier.mHp;
    turret->timeReload = soldier.mSpeedAtk * (1 - hero.BonusPasstive.mBonusSpeedAtk);
    turret->radius = soldier.mRange;
    turret->countBullet = soldier.mNumBullet;
    turret->sizeBullet = sizeSkillActive;
    if (GetWeapon<GearSummoner>().activeExplosion) {
        turret->actionDeadDone.Set([turret] { GearSummoner::Explosion(*turret); });
    }
    turret->OpenUpdate(IsAwakeSkill());
    // Comes after the stats and the look have been set.
    turret->Initialze();
    allCharacterGunAuto_.push_back(turret);
}

void WeaponSummoner::UpdateTurrets() {
    // Destroyed turrets leave the list before the update loop, so none is updated after going back
    // to the pool.
    allCharacterGunAuto_.RemoveIf([](const Ref<CharacterGunAuto>& turret) {
        if (!turret->isDestroy) return false;
        CoreGame::Instance()->myPool->UnActive(*turret);
        return true;
    });
    for (const auto& turret : allCharacterGunAuto_) {
        turret->DoUpdateCharacter();
    }
}

}  // namespace game
