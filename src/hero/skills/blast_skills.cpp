/*
 * Turns a level's row into one wide blow: a thrown grenade, a falling meteor or a growing wave.
 * The shared config fills damage, size and cool-down, and the skill's own ReadLevel adds its speed
 * before the passives scale it. When the cool-down ends, DoActive spawns one bullet, arms it with
 * these numbers, adds what its kind needs and then starts it.
 */
#include "hero/skills/blast_skills.h"

#include "enemies/actors/base_enemy.h"
#include "engine/scene/fields.h"
#include "hero/bullets/lobbed_bullets.h"
#include "hero/bullets/slow_bullets.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kGrenadeHeight = 1;
// Falls a second.
constexpr float kMeteorSpeed = 0.7f;
// The last share of a wave's progress, over which it fades.
constexpr float kWaveFade = 0.3f;

}  // namespace

REGISTER_COMPONENT(SkillBombExplosion);
REGISTER_COMPONENT(SkillStoneFromSky);
REGISTER_COMPONENT(SkillSoundWave);

void CfgBlast::Describe(Fields& fields) {
    REQUIRED(mDamage, mAOE, mSpeedAtk);
}

void CfgBlast::ApplyTo(BaseSkill& skill) const {
    // The level is a plain index, so the lists need an entry for every level that the skill can
    // reach, the awakened one included.
    skill.atkBounus = mDamage[skill.level];
    skill.sizeSkillActive = mAOE[skill.level];
    skill.timeDelaySkill = mSpeedAtk[skill.level];
}

void CfgGrenade::Describe(Fields& fields) {
    CfgBlast::Describe(fields);
    REQUIRED(mSpeedBullet);
}

void SkillBombExplosion::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgBomb_, distanceMove_);
}

void SkillBombExplosion::ReadLevel() {
    cfgBomb_->ApplyTo(*this);
    speedSkillActive = cfgBomb_->mSpeedBullet[level];
}

void SkillBombExplosion::DoActive() {
    const Vec2 from = CoreGame::Hero().Position();
    const Vec2 direction = DirectionToNearest();
    const auto grenade = CoreGame::Instance()->Spawn<BulletBombExplosion>(from);
    Arm(*grenade);
    grenade->rangeExplosion = sizeSkillActive;
    // The length is drawn without regard to the enemy's distance: with a range of 3 to 5, a
    // grenade thrown at an enemy 10 units away comes down short of it.
    grenade->flight->Begin(from + direction * Random::Float(distanceMove_.x, distanceMove_.y),
                           kGrenadeHeight);
    grenade->Initlize(direction);
}

void SkillStoneFromSky::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgMeteorite_);
}

void SkillStoneFromSky::ReadLevel() {
    cfgMeteorite_->ApplyTo(*this);
    speedSkillActive = kMeteorSpeed;
}

void SkillStoneFromSky::DoActive() {
    const auto enemy = CoreGame::Instance()->GetClosestEnemyWithPlayer();
    // The caller restarts the cool-down even so, and the next try comes a full cool-down later.
    if (!enemy) return;
    const auto meteor = CoreGame::Instance()->Spawn<BulletFromSky>(enemy->Position());
    Arm(*meteor);
    meteor->rangeExplosion = sizeSkillActive;
    meteor->speedStone = speedSkillActive;
    meteor->Initlize();
}

void CfgSoundWave::Describe(Fields& fields) {
    CfgBlast::Describe(fields);
    REQUIRED(mSpeedBullet, mSlowTarget);
}

void SkillSoundWave::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgSoundWave_, animationCurve_);
}

void SkillSoundWave::ReadLevel() {
    cfgSoundWave_->ApplyTo(*this);
    speedSkillActive = cfgSoundWave_->mSpeedBullet[level];
}

void SkillSoundWave::DoActive() {
    const auto wave = CoreGame::Instance()->Spawn<BulletWave>(CoreGame::Hero().Position());
    Arm(*wave);
    // Arm has just set the full size; zero keeps the wave from showing at that size before its
    // first update.
    wave->node->SetScale(0);
    wave->percentSlow = (1 - cfgSoundWave_->mSlowTarget[level]) * (1 + timeEff);
    wave->Initlize();
    // The closure keeps the wave's own progress but reads speed and size from the skill, so a
    // level-up also changes a wave that is already out. A speed of 0.5 makes it last 2 seconds.
    wave->actionWaitBullet.Set(this, [this, wave, progress = 0.f]() mutable {
        progress += Time::Delta() * speedSkillActive;
        wave->SetPosition(CoreGame::Hero().Position());
        wave->node->SetScale(animationCurve_.Evaluate(progress) * sizeSkillActive);
        // Opaque until progress 0.7, then fading evenly: at 0.85 the alpha is 0.5.
        wave->node->tint.a = Clamp01((1 - progress) / kWaveFade);
        if (progress >= 1) wave->DoDestroy();
    });
}

}  // namespace game
