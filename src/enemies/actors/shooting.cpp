/*
 * Puts bullets, puddles and sand into the battle for enemies and skills. Most routines fill a
 * `ParamBullet` and end in the first `ShootBullet`, which loads the bullet, enlists it and starts
 * it. The others work out targets and directions for the callers.
 */
#include "enemies/actors/shooting.h"

#include "enemies/actors/base_enemy.h"
#include "enemies/bullets/ground_hazards.h"
#include "hero/character/player_character.h"

namespace game::InforSkillEnemy {

namespace {

constexpr float kSwellSeconds = 0.15f;
constexpr float kPoolSize = 1.3f;

}  // namespace

void EffScaleInOut(BaseEnemy& enemy, float size) {
    Tween::Scale(*enemy.transLayer, enemy.initSize * size, kSwellSeconds).OnComplete(&enemy, [&enemy] {
        // Shrinks to `initSize`, not to the scale it started from, so repeated swells cannot add
        // up.
        Tween::Scale(*enemy.transLayer, enemy.initSize, kSwellSeconds);
    });
}

Vec2 GetTarget() {
    return CoreGame::Hero().transCrossHair->Position();
}

Vec2 GetTargetWhithPlayer(const BaseEnemy& enemy, float maxDis) {
    return CoreGame::ClampPos(enemy.Position() + GetDirectPlayer(enemy) * maxDis);
}

Vec2 GetDirectPlayer(const BaseEnemy& enemy) {
    return enemy.DirectionToHero();
}

List<Vec2> Ring(int count) {
    List<Vec2> directions;
    for (int i = 0; i < count; ++i) {
        // A count of 4 gives 0, 90, 180 and 270 degrees; a count of 0 skips the loop and gives an
        // empty list.
        directions.push_back(CoreGame::DirFromAngle(360.f / count * i));
    }
    return directions;
}

Vec2 Scatter(int reach) {
    const int x = Random::Int(-reach, reach);
    const int y = Random::Int(-reach, reach);
    return {x, y};
}

void ShootBullet(BaseBullet& bullet, const ParamBullet& param) {
    bullet.speed = param.speed;
    bullet.damage = param.damage;
    bullet.timeLife = param.timeLife;
    bullet.SetPosition(param.posStart);
    bullet.node->SetScale(param.size);
    CoreGame::Instance()->Enlist(bullet);
    // Comes last, so that the bullet starts with its speed, damage and place already set.
    bullet.Initlize(param.direct);
}

Ref<BulletEnemy> ShootBullet(const std::string& className, const ParamBullet& param) {
    PoolMananger& pools = *CoreGame::Instance()->myPool;
    // The pool must exist before it is asked for a bullet. The class named has to be a
    // `BulletEnemy`.
    pools.CreatePool(className, 1);
    const Ref<BulletEnemy> bullet = pools.GetPooler(className).As<BulletEnemy>();
    ShootBullet(*bullet, param);
    return bullet;
}

void ShootBullet3(ParamBullet param) {
    // Endless, so the flask cannot expire in flight; the parameter is a copy, so the caller's
    // stays as it was.
    param.timeLife = 0;
    ShootBulletMoveToPosition<BulletEnemy4>(param)->immumne = true;
}

Ref<BaseBullet> SpawnChemical(Vec2 position, float damage, float time) {
    return SpawnBulletIdle<BulletEnemyChemical>(position, damage, time);
}

Ref<BaseBullet> SpawnChemical2(Vec2 position, float damage, float time) {
    return ShootBullet<BulletEnemyChemical2>(
        {.posStart = position, .size = kPoolSize, .timeLife = time, .damage = damage});
}

Ref<BulletEnemySand> SpawnSand(Vec2 position, float size, float time) {
    const auto sand = CoreGame::Instance()->Spawn<BulletEnemySand>(position);
    // Runs before the size and time are set, so the caller's values stand.
    sand->Initlize();
    sand->node->SetScale(size);
    sand->timeLife = time;
    return sand;
}

}  // namespace game::InforSkillEnemy
