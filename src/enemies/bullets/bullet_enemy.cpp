/*
 * Holds what enemy shots share, and the kinds that move or look different. `Initlize` aims a shot
 * at the hero's layer, `DoActiveBullet` lowers its damage by the hero's bonus, and
 * `OnTriggerEnter` lets blockers end it. `OnUnActive` undoes changes to scale and immunity, so
 * subclasses that need either must set it again on each use.
 */
#include "enemies/bullets/bullet_enemy.h"

#include "battle/core/core_game.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr std::string_view kBlockerTag = "BlockBullet";
constexpr float kNetArrived = 0.05f;
constexpr float kShockWaveSize = 1.5f;

struct ThornLook {
    const char* animation;
    float scale;
};
// By `TypeBulletTree`.
constexpr ThornLook kThornLooks[] = {{"fx1.1", 1}, {"fx1.2", 1}, {"fx1.3", 1}, {"fx2", 0.8f}};

}  // namespace

REGISTER_COMPONENT(BulletEnemy);
REGISTER_COMPONENT(BulletEnemy1);
REGISTER_COMPONENT(BulletEnemyBanana);
REGISTER_COMPONENT(BulletEnemyExplosion);
REGISTER_COMPONENT(BulletEnemyOctopus88);
REGISTER_COMPONENT(BulletEnemyPyramid89);
REGISTER_COMPONENT(BulletEnemySlime81);
REGISTER_COMPONENT(BulletEnemyThornyEye85);
REGISTER_COMPONENT(BulletFreeFire);
REGISTER_COMPONENT(BulletEnemyArrow);
REGISTER_COMPONENT(BulletEnemyBat86);
REGISTER_COMPONENT(BulletEnemyFreeFire);
REGISTER_COMPONENT(BulletEnemyRobot);
REGISTER_COMPONENT(BulletEnemyToad83);
REGISTER_COMPONENT(BulletEnemyNet);
REGISTER_COMPONENT(BulletEnemyShockWave);
REGISTER_COMPONENT(BulletEnemyTree);

void BulletEnemy::Initlize(Vec2 direction) {
    BaseBullet::Initlize(direction);
    layerMask = ConfigGame::LayerHero;
}

void BulletEnemy::DoActiveBullet(BaseCharacter& target) {
    // The bonus is a share: 20 damage against a bonus of 0.25 strikes for 15.
    Strike(target, damage - damage * CoreGame::Hero().BonusConfigCharacter.decreDamageBullet, ignoreArmor);
}

void BulletEnemy::OnTriggerEnter(Collider& other) {
    BaseBullet::OnTriggerEnter(other);
    // The bullet is just marked here, without a call to `DoDestroy`, so overrides of that method
    // do not run from this line.
    if (!immumne && other.node->tag == kBlockerTag) isDestroy = true;
}

void BulletEnemy::OnUnActive() {
    BaseBullet::OnUnActive();
    node->SetScale(1);
    immumne = false;
}

void PointedBullet::Initlize(Vec2 direction) {
    BulletEnemy::Initlize(direction);
    Face(direction);
}

void BulletEnemyNet::DoMove() {
    // A negative speed marks a web that has arrived. While it stays negative the web neither moves
    // nor checks its distance again.
    if (speed < 0) return;
    BulletEnemy::DoMove();
    if (Distance(Position(), mPosEnd) <= kNetArrived) speed = -1;
}

void BulletEnemyShockWave::Describe(Fields& fields) {
    BulletEnemy::Describe(fields);
    REQUIRED(animShockWave_, speedAnim_);
}

void BulletEnemyShockWave::Initlize(Vec2 direction) {
    BulletEnemy::Initlize(direction);
    // Starts at nothing, so the wave is not seen at full size before its first move.
    node->SetScale(0);
    timeCurce_ = 0;
}

void BulletEnemyShockWave::DoMove() {
    BulletEnemy::DoMove();
    // With `speedAnim_` 2, the curve is read at 0.5 after a quarter of a second; a value of 0.8
    // there gives a scale of 1.2.
    timeCurce_ += Time::Delta() * speedAnim_;
    node->SetScale(animShockWave_.Evaluate(timeCurce_) * kShockWaveSize);
}

void BulletEnemyTree::Describe(Fields& fields) {
    BulletEnemy::Describe(fields);
    REQUIRED(fxSkeleton_);
}

// The enum value is the row number, so the table and `TypeBulletTree` must keep the same order and
// length. `fx4` plays "fx2" at a scale of 0.8.
void BulletEnemyTree::PlayAnim(TypeBulletTree look) {
    const ThornLook& row = kThornLooks[static_cast<int>(look)];
    fxSkeleton_->SetAnimation(0, row.animation, false);
    node->SetScale(row.scale);
}

void BulletEnemyTree::OnUnActive() {
    BulletEnemy::OnUnActive();
    // Drops the finished animation, so the next use does not begin with its last pose.
    fxSkeleton_->ClearTrack(0);
}

}  // namespace game
