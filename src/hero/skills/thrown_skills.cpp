/*
 * Throws projectiles from the hero's position, either a full circle at once or one at a time at
 * the nearest enemy. ReadLevel fills the inherited fields from the config row, and each throw
 * spawns a bullet, arms it, adds what is special to its kind and starts it with a direction.
 */
#include "hero/skills/thrown_skills.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(SkillThrowWeapon);
REGISTER_COMPONENT(SkillThrowCard);

void CfgTelephone::Describe(Fields& fields) {
    REQUIRED(mNumberBullet, mDamage, mAOE, mSpeekAtk, mRange, mSpeedBullet);
}

void SkillThrowWeapon::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgTelephone_, speedRoation_);
}

void SkillThrowWeapon::ReadLevel() {
    countBullet = cfgTelephone_->mNumberBullet[level];
    atkBounus = cfgTelephone_->mDamage[level];
    sizeSkillActive = cfgTelephone_->mAOE[level];
    timeDelaySkill = cfgTelephone_->mSpeekAtk[level];
    // The config's range is a flight time here, so the distance covered also depends on the
    // bullet's speed.
    timeLifeActiveSkill = cfgTelephone_->mRange[level];
    speedSkillActive = cfgTelephone_->mSpeedBullet[level];
}

void SkillThrowWeapon::DoActive() {
    for (int i = 0; i < countBullet; ++i) {
        // The division is in floating point, so the circle closes evenly for any count: 8 consoles
        // stand 45 degrees apart, and 7 about 51.4. A count of 0 throws nothing.
        const Vec2 direction = CoreGame::DirFromAngle(360.f / countBullet * i);
        const auto console = CoreGame::Instance()->Spawn<BulletThrowDirect>(CoreGame::Hero().Position());
        Arm(*console);
        // sizeSkillActive is an addition to the normal scale here: 0.5 makes the console 1.5 times
        // its size.
        console->node->SetScale(1 + sizeSkillActive);
        console->speedRotation = speedRoation_;
        console->Face(direction);
        console->Initlize(direction);
    }
}

void CfgCard::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mDamage, mDamageMaxHp, mSizeBullet, mSpeedAtk, mRange, mSpeedBullet);
}

void SkillThrowCard::Describe(Fields& fields) {
    BurstSkill::Describe(fields);
    REQUIRED(cfgCard_);
}

void SkillThrowCard::ReadLevel() {
    countBullet = cfgCard_->mNumBullet[level];
    atkBounus = cfgCard_->mDamage[level];
    sizeSkillActive = cfgCard_->mSizeBullet[level];
    timeDelaySkill = cfgCard_->mSpeedAtk[level];
    timeLifeActiveSkill = cfgCard_->mRange[level];
    speedSkillActive = cfgCard_->mSpeedBullet[level];
}

void SkillThrowCard::Shoot() {
    // Worked out anew for each card, so a burst can turn to another enemy between two throws.
    const Vec2 direction = DirectionToNearest();
    const auto card = CoreGame::Instance()->Spawn<BulletCard>(CoreGame::Hero().Position());
    Arm(*card);
    // Read straight from the config and not through ReadLevel, so the share is the plain value of
    // the level held at this throw.
    card->hitPercentMaxHp = cfgCard_->mDamageMaxHp[level];
    card->Face(direction);
    card->Initlize(direction);
}

}  // namespace game
