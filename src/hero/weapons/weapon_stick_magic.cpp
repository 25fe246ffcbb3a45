/*
 * Casts fans of exploding orbs from the hero, with an extra fan backwards on some shots.
 * AdapterPassivePlayer sets the orbs' count, speed, life and blast from the level, and
 * DoActiveWeapon counts the shots and calls ThrowFan once or twice.
 */
#include "hero/weapons/weapon_stick_magic.h"

#include "battle/core/core_game.h"
#include "engine/anim/animator.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "hero/bullets/bombs.h"
#include "hero/character/player_character.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

// Degrees clockwise from the aim, for one to five orbs.
const List<List<float>> kOrbFans = {
    {0}, {-15, 15}, {-25, 0, 25}, {-30, -10, 10, 30}, {-60, -30, 0, 30, 60},
};

}  // namespace

REGISTER_COMPONENT(WeaponStickMagic);

void CfgMagicWand::Describe(Fields& fields) {
    REQUIRED(mNumBullet, mExplosion, mRange, mSpeedAtk, mDamage, mSpeedBullet);
}

void WeaponStickMagic::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(cfgMagicWand_, animator_, imgSword_);
}

void WeaponStickMagic::AdapterPassivePlayer() {
    fireReload = cfgMagicWand_->mSpeedAtk[level] * (1 - bonusAtkSpeedIncome);
    speedBulletActive = cfgMagicWand_->mSpeedBullet[level];
    countBullet = cfgMagicWand_->mNumBullet[level];
    sizeSkillActive = cfgMagicWand_->mExplosion[level];
    timeLifeActiveBullet = cfgMagicWand_->mRange[level];
    atkBounus = cfgMagicWand_->mDamage[level] + GetWeapon<GearMagicWand>().atkBonusMagic;
    AddPassivePlayer();
    // A shorter reload plays the cast faster: 0.8 gives a speed of 1.2. The reload must stay below
    // 2 for the animation to run forward.
    animator_->speed = 2 - fireReload;
    imgSword_->sprite = LevelSprite("magic");
}

void WeaponStickMagic::DoActiveWeapon() {
    ++countShot_;
    animator_->Play("cast");
    ThrowFan(1);
    const int every = GetWeapon<GearMagicWand>().magicActive;
    // A gear value of 0 means no second fan, and testing it first also avoids a division by zero.
    // With 4, shots 4, 8 and 12 throw both ways, since the count is raised beforehand.
    if (every != 0 && countShot_ % every == 0) ThrowFan(-1);
}

void WeaponStickMagic::ThrowFan(float way) const {
    // The row is picked by orb count, so countBullet must stay within 1 to 5.
    for (float degrees : kOrbFans[countBullet - 1]) {
        // A way of -1 turns the vector round; as the rows are symmetric, the rear fan has the same
        // shape as the front one.
        const Vec2 direction = AimDirection(degrees) * way;
        const auto orb = CoreGame::Instance()->Take<BulletMagic>();
        Launch(*orb, CoreGame::Hero().Position());
        // The size is the blast's, not the orb's.
        orb->node->SetScale(1);
        orb->raidusExplosion = sizeSkillActive + GetWeapon<GearMagicWand>().sizeBonusMagic;
        orb->timeLife = timeLifeActiveBullet;
        orb->Face(direction);
        orb->Initlize(direction);
    }
}

}  // namespace game
