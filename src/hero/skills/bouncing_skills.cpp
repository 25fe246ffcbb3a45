/*
 * Keeps objects bouncing around the hero in two ways. The tire is a single lasting object that is
 * moved here frame by frame and has to be armed again whenever its numbers change. The stones are
 * spawned in bursts as children of the skill's object, which follows the hero and carries them
 * along. Both take damage, size and speed from the same kind of config row.
 */
#include "hero/skills/bouncing_skills.h"

#include "engine/scene/fields.h"
#include "hero/bullets/bounce_box.h"
#include "hero/bullets/bullet_reflect.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/bullets/slow_bullets.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kSecondsBetweenTraps = 1;
constexpr float kTrapSeconds = 2;
// How far the hero's box reaches beyond the view.
constexpr float kClampMargin = 0.3f;
// Scale a second.
constexpr float kStoneGrowth = 12;

}  // namespace

REGISTER_COMPONENT(SkillReflectSkill);
REGISTER_COMPONENT(SkillReflectLimit);

void CfgTire::Describe(Fields& fields) {
    REQUIRED(mDamage, mAOE, mSpeedBullet);
}

void CfgTire::ApplyTo(BaseSkill& skill) const {
    skill.atkBounus = mDamage[skill.level];
    skill.sizeSkillActive = mAOE[skill.level];
    skill.speedSkillActive = mSpeedBullet[skill.level];
}

void SkillReflectSkill::Describe(Fields& fields) {
    BaseSkill::Describe(fields);
    REQUIRED(cfgTire_, ball_, direct_);
}

void SkillReflectSkill::Intialize() {
    // Sets the level's numbers and, through AdapterPassivePlayer, arms the tire, so this comes
    // before the tire is started.
    BaseSkill::Intialize();
    ball_->Initlize();
    SetPosition(CoreGame::Hero().Position());
    UpdateBox();
}

void SkillReflectSkill::ReadLevel() {
    cfgTire_->ApplyTo(*this);
    // Set here rather than at the drop so that the attack speed passive shortens it: a bonus of
    // 0.25 gives 0.75 seconds between traps.
    timeDelaySkill = kSecondsBetweenTraps;
}

void SkillReflectSkill::AdapterPassivePlayer() {
    BaseSkill::AdapterPassivePlayer();
    // The tire is not spawned anew for each attack, so without this it would keep its old size,
    // speed and damage.
    Arm(*ball_);
}

void SkillReflectSkill::UpdateBox() {
    box_ = BounceBox();
}

void SkillReflectSkill::UpdateBoxClamp() {
    // The reach counts from the centre: a border size of 5 by 9 gives a box from -5.3 to 5.3
    // across and from -9.3 to 9.3 up, relative to the hero.
    const Vec2 reach = CoreGame::GetBoderSize(false) + Vec2{kClampMargin, kClampMargin};
    const Vec2 hero = CoreGame::Hero().Position();
    box_ = {hero - reach, hero + reach};
}

void SkillReflectSkill::DoMove() {
    // Replaces a box left by UpdateBoxClamp, so the flight below uses the bounce box of this
    // frame.
    UpdateBox();
    FlyInBox(*ball_->node, direct_, speedSkillActive, box_);
    ball_->Face(direct_);
}

void SkillReflectSkill::DoActiveAllway() {
    if (!IsAwakeSkill()) return;
    // The base class leaves `time_` alone for skills that are active all the time, so it is
    // counted here. It is still zero on awakening, and the first trap drops at once.
    if (time_ > 0) {
        time_ -= Time::kStep;
        return;
    }
    time_ = timeDelaySkill;
    const auto trap = CoreGame::Instance()->Spawn<BulletTrap>(ball_->Position());
    // The pool's traps still have the sizes that snowballs gave them.
    trap->node->SetScale(1);
    trap->OpenUpdate(false);
    trap->damage = GetAtk();
    trap->timeLife = kTrapSeconds;
    trap->Initlize();
}

void CfgBilliard::Describe(Fields& fields) {
    CfgTire::Describe(fields);
    REQUIRED(mNumberBullet, mSpeedAtk);
}

void SkillReflectLimit::Describe(Fields& fields) {
    BurstSkill::Describe(fields);
    REQUIRED(cfgBilliard_, countReflect_, speedRotation_);
}

void SkillReflectLimit::ReadLevel() {
    cfgBilliard_->ApplyTo(*this);
    countBullet = cfgBilliard_->mNumberBullet[level];
    timeDelaySkill = cfgBilliard_->mSpeedAtk[level];
}

void SkillReflectLimit::DoMove() {
    SetPosition(CoreGame::Hero().Position());
}

void SkillReflectLimit::Shoot() {
    const auto stone = CoreGame::Instance()->Spawn<BulletReflect>();
    stone->node->SetParent(node);
    // The local position is relative to the parent, so this has to follow SetParent; zero puts the
    // stone on the hero.
    stone->node->SetLocalPosition({0, 0});
    Arm(*stone);
    // Undoes the size from Arm so that the stone can grow: at 12 a second, a size of 1.5 takes
    // 0.125 seconds.
    stone->node->SetScale(0);
    stone->countReflectMax = countReflect_;
    stone->speedRotation = speedRotation_;
    stone->actionWaitBullet.Set(this, [this, stone] {
        stone->node->SetScale(
            MoveTowards(stone->node->Scale().x, sizeSkillActive, kStoneGrowth * Time::Delta()));
    });
    stone->Initlize(Random::InsideUnitCircle());
    stone->Face(stone->direct);
}

}  // namespace game
