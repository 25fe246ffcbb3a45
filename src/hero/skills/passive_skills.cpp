#include "hero/skills/passive_skills.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

constexpr int kHitsForShockWave = 5;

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

BonusPasstive& BaseSkillPassive::HeroTotals() {
    return CoreGame::Hero().BonusPasstive;
}

void SkillHeartStone::LevelUp(int newLevel) {
    PlayerCharacter& hero = CoreGame::Hero();
    const float before = hero.GetHp();
    PassiveOf::LevelUp(newLevel);
    hero.AddHealth(hero.GetHp() - before);
}

void SkillPassiveCompoundV::LevelUp(int newLevel) {
    PassiveOf::LevelUp(newLevel);
    PlayerCharacter& hero = CoreGame::Hero();
    hero.mainWeapon->atk = hero.GetAtk();
}

void SkillPassiveGrowUp::LevelUp(int newLevel) {
    PassiveOf::LevelUp(newLevel);
    PlayerCharacter& hero = CoreGame::Hero();
    hero.node->SetScale(1 + Value());
    hero.AddHealth(hero.GetHp() * Value());
}

void SkillPassiveTakeHit::Describe(Fields& fields) {
    BaseSkillPassive::Describe(fields);
    REQUIRED(value_);
}

void SkillPassiveTakeHit::LevelUp(int newLevel) {
    level = newLevel;
    timeCoolDown_ = value_[level] * (1 - HeroTotals().mBounsTimeLifeSkill);
    time_ = timeCoolDown_;
    bonusDamage_ = Value() + HeroTotals().mBonusAtk;

    CoreGame::Hero().actionTakeHit.Add(this, [this] { DoActionTakeHit(); });
    CoreGame::doSomethingUpdatePlayer.Add(this, [this](PlayerCharacter&) {
        if (time_ > 0) time_ -= Time::Delta();
    });
}

void SkillPassiveTakeHit::DoActionTakeHit() {
    if (time_ > 0 || ++countActive_ < kHitsForShockWave) return;
    countActive_ = 0;
    time_ = timeCoolDown_;

    const PlayerCharacter& hero = CoreGame::Hero();
    const auto wave = CoreGame::Instance()->Spawn<BulletTakeHit>(hero.Position());
    wave->damage = hero.GetAtk() * bonusDamage_;
    wave->Initlize();
}

}  // namespace game
