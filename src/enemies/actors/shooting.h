#pragma once

#include "battle/core/core_game.h"
#include "enemies/bullets/lobbed_bullets.h"

namespace game {

class BulletEnemySand;

// What a shot is fired with.
struct ParamBullet {
    Vec2 posStart{0, 0};
    // Where a lob lands.
    Vec2 posTarget{0, 0};
    Vec2 direct{0, 0};
    float size = 1;
    // Units a frame; for bouncing bullets, units a second.
    float speed = 0;
    // Seconds; 0 is endless.
    float timeLife = 0;
    float damage = 0;
};

// How enemies and boss skills put bullets and minions into the battle. Each routine makes the pool it needs
// and answers the newcomer, which moves from the next frame on, so that the caller can set more.
namespace InforSkillEnemy {

// The enemy's look swells by this factor and shrinks back, to mark a shot.
void EffScaleInOut(BaseEnemy& enemy, float size = 1.2f);

// Where the hero's crosshair stands.
Vec2 GetTarget();
// The spot `maxDis` from the enemy towards the hero, held inside the map.
Vec2 GetTargetWhithPlayer(const BaseEnemy& enemy, float maxDis);
Vec2 GetDirectPlayer(const BaseEnemy& enemy);

// So many evenly spread directions, anticlockwise from straight up.
List<Vec2> Ring(int count);
// A random offset in whole units, from `-reach` to `reach - 1` on each axis.
Vec2 Scatter(int reach);

// A bullet that the caller has taken from its pool.
void ShootBullet(BaseBullet& bullet, const ParamBullet& param);
Ref<BulletEnemy> ShootBullet(const std::string& className, const ParamBullet& param);

template <std::derived_from<BaseBullet> T>
Ref<T> ShootBullet(const ParamBullet& param) {
    const Ref<T> bullet = CoreGame::Instance()->Take<T>();
    ShootBullet(*bullet, param);
    return bullet;
}

template <std::derived_from<LobbedBullet> T>
Ref<T> ShootBulletMoveToPosition(const ParamBullet& param) {
    const Ref<T> bullet = ShootBullet<T>(param);
    bullet->StartMove(param.posStart, param.posTarget);
    return bullet;
}

// Lobs a flask that nothing blocks and that leaves a puddle. Only the points, size and damage count.
void ShootBullet3(ParamBullet param);

// A bullet that stays where it is put, for `time` seconds.
template <std::derived_from<BaseBullet> T>
Ref<T> SpawnBulletIdle(Vec2 position, float damage, float time) {
    return ShootBullet<T>({.posStart = position, .timeLife = time, .damage = damage});
}

// A puddle of poison, and a pool of it.
Ref<BaseBullet> SpawnChemical(Vec2 position, float damage, float time);
Ref<BaseBullet> SpawnChemical2(Vec2 position, float damage, float time);
// A patch of quicksand with its template's damage. It shows once the caller has chosen its look.
Ref<BulletEnemySand> SpawnSand(Vec2 position, float size, float time);

// An enemy with its own asset's stats.
template <class Enemy>
Ref<Enemy> Summon(Vec2 position) {
    const Ref<Enemy> summoned = CoreGame::Instance()->Spawn<Enemy>(position);
    summoned->Initialze();
    return summoned;
}

// Fifteen of them, round that spot.
template <class Enemy>
void SummonRing(Vec2 centre) {
    constexpr float kRadius = 2;
    for (const Vec2& direction : Ring(15)) {
        Summon<Enemy>(centre + direction * kRadius);
    }
}

}  // namespace InforSkillEnemy

}  // namespace game
