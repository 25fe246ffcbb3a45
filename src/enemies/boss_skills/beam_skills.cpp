/*
 * Each routine here gets its beam or flame ready, hands the switching off to `AtEnd` and then
 * waits while it burns. So a run that is cut short by a death or a stun still puts the fire out.
 */
#include "enemies/boss_skills/beam_skills.h"

#include "battle/core/game_eff.h"
#include "enemies/bosses/volcano_bosses.h"
#include "enemies/bullets/lasers.h"

namespace game {

using namespace InforSkillEnemy;

namespace {

constexpr Vec2 kCrossRight{30, 0};
constexpr Vec2 kCrossUp{0, 30};
constexpr float kCrossWarning = 1;
constexpr float kCrossBurn = 10;

constexpr float kSweepWindUp = 0.2f;
constexpr float kSweepSpeed = 15;
constexpr float kSweepArrived = 0.1f;
constexpr float kSweepRest = 0.5f;
constexpr float kSweepPoolLife = 45;

constexpr float kFlameWalk = 1;
constexpr float kFlameWindUp = 0.2f;
constexpr float kFlameBurn = 1.2f;

// Turns the node's x axis to the point, also below a mirrored parent.
void PointAt(Node& node, Vec2 point) {
    // Works in the parent's space: below a parent at the origin that is mirrored in x, a point at
    // (-3, 0) becomes (3, 0), and the angle is 0.
    node.SetLocalRotation(AngleOf(node.Parent()->WorldTransform().Inverse(point) - node.LocalPosition()));
}

}  // namespace

Routine CrossLaserSkill::Run() {
    const Vec2 centre = Muzzle();
    WaringLine(centre - kCrossRight, centre + kCrossRight, centre + kCrossUp, centre - kCrossUp);
    GameEff::ShakeScreen();
    co_await Seconds(kCrossWarning);

    const UseRef<BulletEnemyLaze> laser = SpawnBulletIdle<BulletEnemyLaze>(Muzzle(), Damage(), 0);
    AtEnd([this, laser] {
        if (!laser) return;
        // With `afterDeath_` at 0.5 the laser of a dead boss gets half a second more; with 0, or
        // when the boss still lives, it goes at once.
        if (enemy->isDead && afterDeath_ > 0) {
            laser->timeLife = afterDeath_;
        } else {
            laser->DoDestroy();
        }
    });
    co_await Seconds(kCrossBurn);
}

Routine SkillBossShootLaze::Run() {
    const UseRef<BulletEnemyShootLaze> beam = SpawnBulletIdle<BulletEnemyShootLaze>(Muzzle(), Attack(), 0);
    const Ref<Node> tip = beam->target;
    AtEnd([beam] {
        if (beam) beam->DoDestroy();
    });
    co_await Seconds(kSweepWindUp);

    GameEff::ShakeScreen();
    // Read once, so the hero can walk away from the mark while the tip is on its way.
    const Vec2 target = HeroSpot();
    WaringToWard(target);
    for (float rest = kSweepRest; rest > 0;) {
        tip->SetPosition(MoveTowards(tip->Position(), target, kSweepSpeed * Time::Delta()));
        // The rest is used up only near the target: from 7.5 units away, the tip travels for about
        // 0.5 seconds and then holds for 0.5.
        if (Distance(tip->Position(), target) < kSweepArrived) rest -= Time::Delta();
        co_await NextFrame();
    }
    // Not a clean-up, so a sweep that is cut short leaves no pool.
    SpawnChemical2(target, Attack(), kSweepPoolLife);
}

Routine SkillBossFreeFire::Run() {
    auto& lizard = Boss<EnemyBossLizard>();
    lizard.bullet->damage = Attack();
    co_await NextFrame();
    co_await WalkFor(kFlameWalk);
    lizard.PlayAnim(TypeAnim::Skill1, /*force=*/true);
    co_await Seconds(kFlameWindUp);

    lizard.gunFire->SetActive(true);
    // There is no wait between lighting the flame and this line, so no cut can fall between them.
    // The captured reference is to the boss, which outlives the routine's locals.
    AtEnd([&lizard] { lizard.gunFire->SetActive(false); });
    co_await EachFrameFor(kFlameBurn, [this, &lizard] {
        // The flip comes first, because `PointAt` computes the angle from the parent's current
        // transform.
        lizard.DoFlip();
        PointAt(*lizard.posFire, HeroSpot());
    });
}

}  // namespace game
