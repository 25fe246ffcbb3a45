/*
 * Moves bullets that fly straight, turn at the field's edges and end after a set number of
 * bounces. The subclasses build on that one `DoMove`: the whirlwind rights its picture afterwards,
 * and the centipede segment adds its own picture angle and poison. A segment switches between two
 * states: `PrepareSplist` places it and lets it go, and `PrepareMerge` halts it.
 */
#include "enemies/bullets/bouncing_bullets.h"

#include "enemies/actors/shooting.h"
#include "engine/scene/fields.h"
#include "hero/bullets/bounce_box.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

struct Segment {
    Vec2 place;
    Vec2 colliderOffset;
    float radius;
};
// Ordered from head to tail, for a body with `slX` 1.
constexpr std::array<Segment, BulletEnemyCentipedeBs::kSegments> kBody{{
    {{1.08f, 0.462f}, {0.03f, -0.1f}, 0.3f},
    {{0.685f, 0.154f}, {0, 0}, 0.25f},
    {{0.304f, 0.04f}, {0, 0}, 0.24f},
    {{-0.033f, 0.017f}, {0, 0}, 0.23f},
    {{-0.358f, 0.015f}, {0, 0}, 0.21f},
    {{-0.686f, 0.005f}, {0, 0}, 0.18f},
    {{-1.077f, -0.036f}, {-0.12f, 0.02f}, 0.15f},
}};

constexpr int kSegmentBounces = 999;
constexpr float kDripSeconds = 0.75f;

}  // namespace

REGISTER_COMPONENT(BulletEnemyReflect);
REGISTER_COMPONENT(BulletEnemyRobotRefect);
REGISTER_COMPONENT(BulletBossBear);
REGISTER_COMPONENT(BulletEnemyStone);
REGISTER_COMPONENT(BulletEnemyCyphon);
REGISTER_COMPONENT(BulletEnemyCentipedeBs);

void BulletEnemyReflect::DoMove() {
    if (countReflect >= countReflectMax) {
        DoDestroy();
        return;
    }
    if (FlyInBounceBox(*node, direct, speed)) ++countReflect;
    Face(direct);
}

void BulletEnemyReflect::OnUnActive() {
    BulletEnemy::OnUnActive();
    // Bounces must not carry over into the next use, or the bullet would end early.
    countReflect = 0;
}

void BouncingBoulder::Initlize(Vec2 direction) {
    BulletEnemyReflect::Initlize(direction);
    // Set on each start, because `OnUnActive` clears it.
    immumne = true;
}

void BulletEnemyCyphon::DoMove() {
    BulletEnemyReflect::DoMove();
    // The base move has just turned the node, so the picture can be righted only after it.
    node->Child(0).SetRotation(0);
}

void BulletEnemyCentipedeBs::Describe(Fields& fields) {
    BulletEnemyReflect::Describe(fields);
    REQUIRED(mImg_, mCollider_);
}

void BulletEnemyCentipedeBs::Initlize(Vec2 direction) {
    BulletEnemyReflect::Initlize(direction);
    activeAllways = true;
    immumne = true;
    countReflectMax = kSegmentBounces;
    mPosEndChemical_ = Trail(Vec2{0, 0});
}

// Only x is mirrored: the head of a boss at (5, 2) with `slX` -1 lies at (3.92, 2.462).
Vec2 BulletEnemyCentipedeBs::PlaceInBody(int index, Vec2 posOrg, float slX) {
    return posOrg + kBody.at(index).place * Vec2{slX, 1};
}

// `index` must be 0 to 6, since `at` throws beyond that. `direct` must already hold the flight
// direction, because the picture is turned by it at the end.
void BulletEnemyCentipedeBs::PrepareSplist(int index, Sprite sp, Vec2 posOrg, float slX) {
    mIsMove_ = true;
    mImg_->sprite = sp;
    // The head lies on top.
    mImg_->node->z = static_cast<float>(index);
    mCollider_->SetEnabled(true);
    mCollider_->offset = kBody.at(index).colliderOffset;
    mCollider_->radius = kBody.at(index).radius;
    node->SetScale(1);
    SetPosition(PlaceInBody(index, posOrg, slX));
    SetAngleSp();
}

void BulletEnemyCentipedeBs::PrepareMerge() {
    mIsMove_ = false;
    mCollider_->SetEnabled(false);
}

void BulletEnemyCentipedeBs::SetAngleSp() {
    mImg_->node->SetRotation(AngleOf(direct));
    // Flying left, the angle alone would turn the picture over; the flip undoes that.
    mImg_->flipY = direct.x < 0;
}

void BulletEnemyCentipedeBs::Straighten() {
    mImg_->node->SetRotation(0);
    mImg_->flipY = false;
}

void BulletEnemyCentipedeBs::DoMove() {
    if (!mIsMove_) return;
    BulletEnemyReflect::DoMove();
    SetAngleSp();
    GenChemical();
}

void BulletEnemyCentipedeBs::GenChemical() {
    if (!mPosEndChemical_.IsDue(Position())) return;
    // The damage is a tenth of the hero's health at that moment: 20 when 200 is left.
    InforSkillEnemy::SpawnChemical(Position(), CoreGame::Hero().hpCurr / 10, kDripSeconds);
}

}  // namespace game
