/*
 * Runs two kinds of lightning. A hammer's hit spawns a chain bolt, which picks an enemy in reach,
 * flies to it, and picks the next on arrival until its jumps or the enemies run out. The tether
 * instead draws its beams from itself to the `Target` that its owner sets, and keeps a child
 * hitbox on that enemy.
 */
#include "hero/bullets/lightning_bullets.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "engine/render/effects.h"
#include "engine/scene/fields.h"

namespace game {

namespace {

constexpr int kBaseJumps = 3;
// Units a second, and the distance within which a bolt has reached its target.
constexpr float kBoltSpeed = 15;
constexpr float kArrived = 0.01f;

}  // namespace

REGISTER_COMPONENT(BulletThor);
REGISTER_COMPONENT(BulletElectricThor);
REGISTER_COMPONENT(BulletElectric);

void BulletThor::DoActiveBullet(BaseCharacter& target) {
    HeroBullet::DoActiveBullet(target);
    CallThunder();
}

void BulletThor::CallThunder() const {
    const auto bolt = CoreGame::Instance()->Spawn<BulletElectricThor>(Position());
    bolt->damage = dameLighing;
    // Without a bonus this is 3: the count goes up on each arrival that finds a next enemy, so it
    // passes 3 at the fourth enemy and the next update ends the bolt.
    bolt->maxThunder = kBaseJumps + bonusLighting;
    bolt->Initlize();
}

void BulletElectricThor::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(trail_);
    OPTIONAL(radius_);
}

void BulletElectricThor::OnUnActive() {
    HeroBullet::OnUnActive();
    // The trail and the target must be cleared together: `DoMove` writes to the last point
    // whenever there is a target.
    trail_->points.clear();
    target_ = nullptr;
    count_ = 0;
}

void BulletElectricThor::DoMove() {
    if (count_ > maxThunder || (!target_ && !FindTarget())) return DoDestroy();
    // A lost target costs no jump: the next update looks for another from where the bolt is.
    if (target_->isDead || !target_->canTarget) {
        target_ = nullptr;
        return;
    }
    if (Distance(Position(), target_->Position()) < kArrived) {
        if (!FindTarget()) return DoDestroy();
        ++count_;
    }
    SetPosition(MoveTowards(Position(), target_->Position(), kBoltSpeed * Time::Delta()));
    trail_->points.back() = Position();
}

// The first success makes two points at the bolt, a start and a tip. Each later one adds a new tip
// and so leaves the old tip fixed where the bolt turned.
bool BulletElectricThor::FindTarget() {
    target_ = CoreGame::Instance()->GetEnemyRandomWithSize(Position(), radius_, target_.Get());
    if (!target_) return false;
    // The last point is the tip, which follows the bolt.
    trail_->points.resize(std::max(trail_->points.Count() + 1, 2), Position());
    return true;
}

void BulletElectric::Describe(Fields& fields) {
    HeroBullet::Describe(fields);
    REQUIRED(bulletCollider, lightening_, lighteningShadown_, colorNormal_, colorAwake_);
}

void BulletElectric::OnUnActive() {
    HeroBullet::OnUnActive();
    // This comes before `PointBeams`, which then empties both beams instead of drawing them to the
    // old target.
    Target = nullptr;
    PointBeams();
}

void BulletElectric::Initlize(Vec2 direction) {
    HeroBullet::Initlize(direction);
    bulletCollider->Initlize();
}

void BulletElectric::OpenUpdate(bool isAwake) {
    bulletCollider->OpenUpdate(isAwake);
    lightening_->color = isAwake ? colorAwake_ : colorNormal_;
}

void BulletElectric::DoMove() {
    bulletCollider->DoUpdate();
    // Without a target the hitbox is switched off, so it can't strike at the place where it last
    // was.
    bulletCollider->SetActive(bool(Target));
    if (Target) bulletCollider->SetPosition(Target->Position());
    PointBeams();
}

void BulletElectric::PointBeams() const {
    for (const auto& beam : {lightening_, lighteningShadown_}) {
        beam->points.clear();
        if (Target) beam->points = {Position(), Target->Position()};
    }
}

}  // namespace game
