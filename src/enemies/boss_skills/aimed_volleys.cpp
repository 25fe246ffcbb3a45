/*
 * These are the shots of the single bosses' skills. A `Begin` prepares a skill once, and a `Fire`
 * launches one volley, reading the boss's attack and the direction to the hero at that moment, so
 * later waves follow a hero who moves. Fans take their angles from the tables below.
 */
#include "enemies/boss_skills/aimed_volleys.h"

#include "battle/core/game_eff.h"
#include "enemies/bosses/rogue_bosses.h"
#include "enemies/bullets/bouncing_bullets.h"
#include "enemies/bullets/fire_missile.h"

namespace game {

using namespace InforSkillEnemy;

namespace {

// Degrees from the aim, in firing order.
constexpr float kBeeFan[] = {-22.5f, -15, -10, -5, 5, 10, 15, 22.5f};
// Paired angles leave the aim itself free: the two middle arrows pass 5 degrees to either side of
// a hero who stands still.
constexpr float kArrowFan[] = {-5, 5, -15, 15, -25, 25, -35, 35, -50, 50};
constexpr float kBoltFan[] = {-5, 5, -15, 15, -25, 25};
// The 0 sends one shot straight at the hero, so standing still is no way out of this fan, nor of
// the spider's fan of five.
constexpr float kBouncingFan[] = {0, -25, 25};
constexpr float kSpiderFan[] = {0, -25, 25, -50, 50};
constexpr float kHurtSpiderFan[] = {-5, 5, -30, 30, -55, 55, -80, 80};

// How far from the boss the shots of a bee's fan start.
constexpr float kBeeFanLead = 0.2f;

ParamBullet Spit(Vec2 from, Vec2 direct, float damage) {
    return {.posStart = from, .direct = direct, .size = 2, .speed = 0.2f, .timeLife = 3, .damage = damage};
}

}  // namespace

void SkillBossFire::Fire() {
    // `ShootBullet` returns the bullet, so the flag is set on this one shot. The same spit from
    // `SkillBossLizard` leaves the flag as it is.
    ShootBullet<BulletEnemy>(Spit(Muzzle(), GetDirectWithPlayer(), Attack()))->immumne = true;
}

Routine SkillBossLizard::Run() {
    constexpr float kWindUp = 0.5f;
    enemy->PlayAnim(TypeAnim::Skill1);
    // The aim is taken after this wait, so the shot goes to where the hero is once the half second
    // of swelling is over.
    co_await EachFrameFor(kWindUp, [this] { Pulse(); });
    ShootBullet<BulletEnemy>(Spit(Muzzle(), GetDirectWithPlayer(), Attack()));
}

void SkillBossFire1::Fire() {
    ShootBullet3({.posStart = Muzzle(), .posTarget = GetTarget(), .size = 2, .damage = Attack()});
    WaringToWard(GetTarget());
}

void SkillEnemyBeeShoot::Fire() {
    Pulse();
    ShootBullet<BulletEnemy>({.posStart = Origin(),
                              .direct = GetDirectWithPlayer(),
                              .size = 2,
                              .speed = 0.1f,
                              .timeLife = 5,
                              .damage = Attack()});
}

void SkillFireBullet::Begin() {
    GameEff::EffZoomInOut(*enemy);
}

void SkillFireBullet::Fire() {
    const ParamBullet arrow{.posStart = Muzzle(),
                            .direct = GetDirectWithPlayer(),
                            .speed = 0.2f,
                            .timeLife = 3,
                            .damage = Attack()};
    ShootBullet<BulletEnemyArrow>(arrow)->immumne = true;
}

void SkillFireBullet2::Begin() {
    GameEff::EffZoomInOut(*enemy);
}

void SkillFireBullet2::Fire() {
    FireFan<BulletEnemyArrow>(kArrowFan,
                              {.posStart = Muzzle(), .speed = 0.15f, .timeLife = 3, .damage = Attack()});
}

void SkillBossBee1::Fire() {
    Pulse();
    FireFan<BulletEnemy>(
        kBeeFan, {.posStart = Origin(), .size = 2, .speed = 0.05f, .timeLife = 2.5f, .damage = Attack()},
        kBeeFanLead);
}

void SkillBossFireBullet::Fire() {
    for (const float offset : kBeeFan) {
        // No `ParamBullet` is used here, so size, speed and lifetime stay as the spawned bullet
        // has them. Only the start, the damage and the direction are given.
        const auto bullet = CoreGame::Instance()->Spawn<BulletEnemy>(Origin() + Aim(offset) * kBeeFanLead);
        bullet->damage = Attack();
        bullet->Initlize(Aim(offset));
    }
}

void SkillRobotFire1::Fire() {
    Pulse();
    FireFan<BulletEnemyRobot>(kBoltFan,
                              {.posStart = Origin(), .speed = 0.1f, .timeLife = 10, .damage = Attack()});
}

void SkillRobotFire2::Fire() {
    Pulse();
    FireFan<BulletEnemyRobotRefect>(kBouncingFan,
                                    {.posStart = Origin(), .speed = 5, .timeLife = 10, .damage = Attack()});
}

void SkillSpriderShoot::Begin() {
    // Chosen once per run: a spider that falls below half of its health between two waves keeps
    // its fan of five until the next run. The span points at tables that live as long as the
    // program, so it stays valid between waves.
    offsets_ = kSpiderFan;
    if (enemy->hpCurr / enemy->hpInit < 0.5f) offsets_ = kHurtSpiderFan;
}

void SkillSpriderShoot::Fire() {
    Pulse();
    FireFan<BulletEnemy>(
        offsets_,
        {.posStart = Origin(), .size = 2, .speed = 0.1f, .timeLife = 10, .damage = Attack() * 1.5f});
}

void SKillOpOp1::Fire() {
    const auto missile =
        CoreGame::Instance()->Spawn<BulletEnemyFireAutoAim>(Boss<EnemyBossOpOp>().posStart->Position());
    // The fields go in before `Initlize` starts the missile, and its start is the place where it
    // was spawned.
    missile->posInit = missile->Position();
    missile->posTarget = HeroSpot() + Scatter(1);
    missile->NoisePos = Scatter(2);
    // Scales with the hero's health and not with the boss's attack: at 200 hit points, each
    // missile deals 10.
    missile->damage = HeroHp() * 0.05f;
    missile->Initlize();
    // Reads the target back from the missile, because another call of `Scatter` could give a
    // different spot from the one it flies to.
    WaringToWard(missile->posTarget);
}

}  // namespace game
