/*
 * Places a missile by elapsed share of flight instead of pushing it along a direction. The two
 * spots and the swerve have to be set before it moves; `direct` merely follows from the path.
 */
#include "enemies/bullets/fire_missile.h"

#include "enemies/actors/shooting.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kBlastSeconds = 1;

}  // namespace

REGISTER_COMPONENT(BulletEnemyFireAutoAim);

void BulletEnemyFireAutoAim::Describe(Fields& fields) {
    BulletEnemy::Describe(fields);
    REQUIRED(moveCurve_, PosCurve_);
}

void BulletEnemyFireAutoAim::Initlize(Vec2 direction) {
    BulletEnemy::Initlize(direction);
    t_ = 0;
    Face(CoreGame::Hero().Position() - Position());
}

void BulletEnemyFireAutoAim::DoMove() {
    // At speed 0.5 the flight takes two seconds.
    t_ += Time::Delta() * speed;
    // Flying from (0, 0) to (10, 0) with `NoisePos` (0, 2), curve values of 0.5 for the way and 1
    // for the swerve put it at (5, 2).
    const Vec2 next = Lerp(posInit, posTarget, PosCurve_.Evaluate(t_)) + NoisePos * moveCurve_.Evaluate(t_);
    direct = Normalized(next - Position());
    SetPosition(next);
    Face(direct);
    // At the end of its flight it bursts twice.
    if (t_ > 1) {
        Explosion();
        DoDestroy();
    }
}

void BulletEnemyFireAutoAim::DoDestroy() {
    Explosion();
    BulletEnemy::DoDestroy();
}

void BulletEnemyFireAutoAim::Explosion() const {
    InforSkillEnemy::SpawnBulletIdle<BulletEnemyExplosion>(Position(), damage, kBlastSeconds);
}

}  // namespace game
