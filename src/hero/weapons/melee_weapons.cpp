/*
 * Keeps the attached hitboxes of the sword and the gloves in step with the weapon's level, gear
 * and attack. Initilize readies the hitboxes, AdapterPassivePlayer sets their size, knockback and
 * pictures and the animator's speed, and DoUpdateWeapon renews their damage every frame.
 * ChooseMove tells the animator which move to play, both after a change of stats and when the
 * weapon is enabled again.
 */
#include "hero/weapons/melee_weapons.h"

#include "battle/core/core_game.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "hero/bullets/area_bullets.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/player_character.h"
#include "hero/gear/weapon_gear.h"

namespace game {

namespace {

// How much larger the slash is drawn than the blade.
constexpr float kSlashMargin = 0.25f;

}  // namespace

REGISTER_COMPONENT(WeaponSwordLaze);
REGISTER_COMPONENT(WeaponBoxing);
REGISTER_COMPONENT(WeaponNone);

void CfgMelee::Describe(Fields& fields) {
    REQUIRED(mRange, mDamage, mSpeedAtk);
}

void MeleeWeapon::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    REQUIRED(config_, animator_);
}

// The animator's time counts whole loops too, so only the fraction is the progress: 2.75 loops
// give 0.75.
float MeleeWeapon::GetNormalTimeReload() const {
    return std::fmod(animator_->NormalizedTime(), 1.f);
}

void WeaponSwordLaze::Describe(Fields& fields) {
    MeleeWeapon::Describe(fields);
    REQUIRED(bullet_, BodySword_, slash_, AnimSplashSword_, AnimSplashSword1_, imgSword_);
}

void WeaponSwordLaze::Initilize() {
    BaseWeapon::Initilize();
    bullet_->Initlize();
}

void WeaponSwordLaze::DoUpdateWeapon() {
    BaseWeapon::DoUpdateWeapon();
    // The hitbox lives on between slashes, so a change in attack reaches it only by this copy.
    bullet_->damage = GetAtk();
}

void WeaponSwordLaze::AdapterPassivePlayer() {
    const auto& gear = GetWeapon<GearWeaponSword>();
    atkBounus = config_->mDamage[level];
    sizeSkillActive = config_->mRange[level];
    // The passives do not hasten the sword.
    const float slashSpeed = 2 - config_->mSpeedAtk[level] * (1 - bonusAtkSpeedIncome);
    fireReload = slashSpeed;
    // Both animations below use the local slashSpeed, so nothing done to fireReload here can alter
    // them. A config value of 0.8 with a bonus of 0.25 gives 2 - 0.6 = 1.4.
    AddPassivePlayer();

    BodySword_->SetScale(sizeSkillActive);
    // The margin is added, not multiplied: a blade of size 1.2 gets a slash of 1.45.
    slash_->SetScale(sizeSkillActive + kSlashMargin);
    for (const auto& look : AnimSplashSword_) {
        look->SetActive(!IsAwakeSkill());
    }
    for (const auto& look : AnimSplashSword1_) {
        look->SetActive(IsAwakeSkill());
    }
    imgSword_->sprite = LevelSprite("sword");

    // Stored before ChooseMove reads it, and kept so that OnEnable can choose the same move again.
    angle_ = gear.mBonusSlash;
    ChooseMove();
    animator_->speed = slashSpeed;
    // The hero's own animation runs at the sword's rate, which keeps body and blade together.
    CoreGame::Hero().animHero->timeScale = slashSpeed;
    bullet_->force = gear.forceKnockBack;
    bullet_->damage = GetAtk();
}

// Any other angle, such as the initial 90, sends no trigger and leaves the animator on its current
// move.
void WeaponSwordLaze::ChooseMove() {
    if (angle_ == 360) animator_->SetTrigger("sword360");
    if (angle_ == 120) animator_->SetTrigger("sword120");
}

void WeaponBoxing::Hand::Describe(Fields& fields) {
    REQUIRED(fist, glove);
}

void WeaponBoxing::Describe(Fields& fields) {
    MeleeWeapon::Describe(fields);
    REQUIRED(hands_);
}

void WeaponBoxing::Initilize() {
    BaseWeapon::Initilize();
    for (const Hand& hand : hands_) {
        hand.fist->Initlize();
    }
}

void WeaponBoxing::DoUpdateWeapon() {
    BaseWeapon::DoUpdateWeapon();
    // Turning the weapon's own node swings both fists with it.
    PointAlongAim(*node);
    for (const Hand& hand : hands_) {
        // Set before the fist's update, so that the update works with this frame's attack.
        hand.fist->damage = GetAtk();
        hand.fist->DoUpdate();
    }
}

void WeaponBoxing::AdapterPassivePlayer() {
    const auto& gear = GetWeapon<GearWeaponBoxing>();
    atkBounus = config_->mDamage[level] + gear.BonusAtkBoxing;
    fireReload = config_->mSpeedAtk[level] * (1 - bonusAtkSpeedIncome);
    sizeSkillActive = config_->mRange[level];
    AddPassivePlayer();

    ChooseMove();
    // Read after AddPassivePlayer, unlike the sword's speed, so a change made there counts. A
    // reload of 0.7 gives a speed of 1.3, and it must stay below 2 for the animation to run
    // forward.
    animator_->speed = 2 - fireReload;
    for (const Hand& hand : hands_) {
        hand.fist->damage = GetAtk();
        hand.fist->force = gear.forceKnockBack;
        hand.fist->node->SetScale(sizeSkillActive);
        hand.glove->sprite = LevelSprite("Glove");
    }
}

void WeaponBoxing::ChooseMove() {
    animator_->SetBool("power", IsAwakeSkill());
}

}  // namespace game
