/*
 * Steers a missile by its progress from 0 to 1, which one curve turns into the way covered and
 * another into a sideways swing. `OpenImgBullet` picks the look and the damage total by robot, and
 * the same robot later picks the look of the blast. Bursting goes through `DoDestroy`, so a hit
 * and a finished flight both leave a blast.
 */
#include "hero/bullets/homing_missile.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"

namespace game {

namespace {

// By `TypeAutoBot`.
constexpr DamageTotal kRobotTotals[] = {&PerkDamakgeInfo::SkillRobotAutoAmin01,
                                        &PerkDamakgeInfo::SkillRobotAutoAmin02,
                                        &PerkDamakgeInfo::SkillRobotAutoAmin03};

void ShowOnly(const List<Ref<Node>>& looks, TypeAutoBot robot) {
    // The looks must be listed in the order of `TypeAutoBot`, as the enum's value is the index.
    for (int i = 0; i < looks.Count(); ++i) {
        looks[i]->SetActive(i == ToInt(robot));
    }
}

}  // namespace

REGISTER_COMPONENT(BulletMissibleHoming);
REGISTER_COMPONENT(BulletExplosionHommingMissible);

void BulletMissibleHoming::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(PosCurve_, bulletsAngleEvil_);
}

void BulletMissibleHoming::OnUnActive() {
    HeroBullet::OnUnActive();
    // Otherwise a reused missile would start at the end of its path and burst at once.
    progress_ = 0;
}

void BulletMissibleHoming::OpenImgBullet(TypeAutoBot robot) {
    robot_ = robot;
    FeedTotal(kRobotTotals[ToInt(robot)]);
    ShowOnly(bulletsAngleEvil_, robot);
}

void BulletMissibleHoming::DoMove() {
    // One that a hit has spent gets a last update, and has had its blast.
    if (isDestroy) return;
    // With speed 0.5 the flight takes two seconds, however far the target is.
    progress_ += Time::Delta() * speed;
    const Vec2 next =
        Lerp(posInit, posTarget, PosCurve_.Evaluate(progress_)) + NoisePos * moveCurve.Evaluate(progress_);
    // A step of no length has no direction, so the missile keeps its heading.
    if (next != Position()) Face(next - Position());
    SetPosition(next);
    if (progress_ <= 1) return;
    // A full flight ends in two blasts.
    Explosion();
    DoDestroy();
}

void BulletMissibleHoming::DoDestroy() {
    Explosion();
    HeroBullet::DoDestroy();
}

void BulletMissibleHoming::Explosion() const {
    CoreGame::Instance()->Spawn<BulletExplosionHommingMissible>(Position())->OpenImg(robot_);
}

void BulletExplosionHommingMissible::Describe(Fields& fields) {
    BaseBullet::Describe(fields);
    REQUIRED(trans_);
}

void BulletExplosionHommingMissible::OpenImg(TypeAutoBot robot) const {
    ShowOnly(trans_, robot);
}

void BulletExplosionHommingMissible::PlaySound() {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Explosion);
}

}  // namespace game
