/*
 * Turns perk levels into bonuses for the hero. Passives built on PassiveOf store one value in the
 * hero's shared totals, and some add a side effect right after it. OwnedPairOf links a perk to the
 * passive it needs for awakening, and weapons use the same link through HasMasteredPairOf. The hit
 * passive works by events instead: it counts hits, runs a cool-down and spawns a shock wave.
 */
#include "hero/skills/passive_skills.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/gacha_controller.h"
#include "engine/scene/fields.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/player_character.h"
#include "hero/skills/base_skill.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

constexpr int kHitsForShockWave = 5;

// Null when the perk has no card, and also when the hero does not own the paired passive.
Ref<BaseSkillPassive> OwnedPairOf(const PlayerCharacter& hero, int perkId) {
    const auto* card = GachaController::Instance()->DATA_CARD_PERK->FindCard(perkId);
    if (!card) return nullptr;
    return hero.GetSkillPassive(static_cast<TypePassiveSkill>(card->idEvoRequirement));
}

}  // namespace

REGISTER_COMPONENT(SkillPassiveHeartStone);
REGISTER_COMPONENT(SkillPassiveArmMetal);
REGISTER_COMPONENT(SkillPassiveChemistry);
REGISTER_COMPONENT(SkillPassiveGloveMetal);
REGISTER_COMPONENT(SkillPassiveGlass);
REGISTER_COMPONENT(SkillPassiveSpeaker);
REGISTER_COMPONENT(SkillPassiveCompressor);
REGISTER_COMPONENT(SkillPassiveBattery);
REGISTER_COMPONENT(SkillPassiveBook);
REGISTER_COMPONENT(SkillPassiveBombC4);
REGISTER_COMPONENT(SkillPassiveArmor);
REGISTER_COMPONENT(SkillPassiveMagnet);
REGISTER_COMPONENT(SkillHeartStone);
REGISTER_COMPONENT(SkillPassiveCompoundV);
REGISTER_COMPONENT(SkillPassiveGrowUp);
REGISTER_COMPONENT(SkillPassiveTakeHit);

void CfgPassive::Describe(Fields& fields) {
    REQUIRED(mValue);
}

void BaseSkillPassive::Describe(Fields& fields) {
    REQUIRED(type, cfgPassive_);
}

void BaseSkillPassive::LevelUpSkill() {
    if (!IsMaxSkill()) LevelUp(level + 1);
}

void BaseSkillPassive::DoAwakePower(const PlayerCharacter& hero) const {
    for (const auto& skill : hero.allSkillsCurr) {
        if (OwnedPairOf(hero, ToInt(skill->typeSkill)).Get() == this) skill->DoAwakePower(hero);
    }
}

bool BaseSkillPassive::HasMasteredPairOf(const PlayerCharacter& hero, int perkId) {
    const auto passive = OwnedPairOf(hero, perkId);
    return passive && passive->IsMaxSkill();
}

BonusPasstive& BaseSkillPassive::HeroTotals() {
    return CoreGame::Hero().BonusPasstive;
}

void SkillHeartStone::LevelUp(int newLevel) {
    PlayerCharacter& hero = CoreGame::Hero();
    // Read before the bonus changes, because the heal is the difference: a maximum that goes from
    // 110 to 120 heals 10.
    const float before = hero.GetHp();
    PassiveOf::LevelUp(newLevel);
    hero.AddHealth(hero.GetHp() - before);
}

void SkillPassiveCompoundV::LevelUp(int newLevel) {
    // The total is written first, or GetAtk would hand the weapon the old attack.
    PassiveOf::LevelUp(newLevel);
    PlayerCharacter& hero = CoreGame::Hero();
    hero.mainWeapon->atk = hero.GetAtk();
}

void SkillPassiveGrowUp::LevelUp(int newLevel) {
    PassiveOf::LevelUp(newLevel);
    PlayerCharacter& hero = CoreGame::Hero();
    // Set from 1 and not multiplied onto the current scale, so levels do not compound: a value of
    // 0.2 gives 1.2.
    hero.node->SetScale(1 + Value());
    hero.AddHealth(hero.GetHp() * Value());
}

void SkillPassiveTakeHit::Describe(Fields& fields) {
    BaseSkillPassive::Describe(fields);
    REQUIRED(value_);
}

void SkillPassiveTakeHit::LevelUp(int newLevel) {
    level = newLevel;
    // A value of 10 seconds with a duration bonus of 0.2 becomes 8. A bonus gained later counts
    // only from the next level-up.
    timeCoolDown_ = value_[level] * (1 - HeroTotals().mBounsTimeLifeSkill);
    time_ = timeCoolDown_;
    bonusDamage_ = Value() + HeroTotals().mBonusAtk;

    // Each level-up adds one more pair of callbacks. After two, the third hit reaches the count of
    // 5, and 8 seconds of cool-down pass in about 4.
    CoreGame::Hero().actionTakeHit.Add(this, [this] { DoActionTakeHit(); });
    CoreGame::doSomethingUpdatePlayer.Add(this, [this](PlayerCharacter&) {
        if (time_ > 0) time_ -= Time::Delta();
    });
}

void SkillPassiveTakeHit::DoActionTakeHit() {
    // During the cool-down the right side is not evaluated, so those hits are not counted.
    if (time_ > 0 || ++countActive_ < kHitsForShockWave) return;
    countActive_ = 0;
    time_ = timeCoolDown_;

    const PlayerCharacter& hero = CoreGame::Hero();
    const auto wave = CoreGame::Instance()->Spawn<BulletTakeHit>(hero.Position());
    wave->damage = hero.GetAtk() * bonusDamage_;
    wave->Initlize();
}

}  // namespace game
