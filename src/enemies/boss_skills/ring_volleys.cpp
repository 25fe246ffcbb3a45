/*
 * Sends out bullets, whirlwinds and thorns in rings or random directions, in timed beats. The
 * scorpion and the walking boss fire from their own loops. The green mutation works in two stages:
 * its runs open a warning mark and leave an action in actionSkill, and the thorns rise when that
 * action is called. AtEnd clears the marks and stops the side routine, also when a run is cut
 * short.
 */
#include "enemies/boss_skills/ring_volleys.h"

#include "battle/core/game_eff.h"
#include "enemies/bosses/forest_bosses.h"
#include "enemies/bullets/bouncing_bullets.h"

namespace game {

using namespace InforSkillEnemy;

namespace {

constexpr int kScorpionRings = 3;
constexpr float kScorpionBeat = 0.25f;

constexpr int kWhirlwindVolleys = 4;
constexpr int kWhirlwindsAVolley = 3;
constexpr float kWhirlwindBeat = 2;

struct ThornRing {
    float radius;
    int thorns;
    TypeBulletTree look;
};
// In the order of the boss's marks; the spot's mark comes after them.
constexpr ThornRing kThornRings[] = {
    {2, 10, TypeBulletTree::fx3}, {4, 15, TypeBulletTree::fx2}, {6, 20, TypeBulletTree::fx1}};
// Comes to 3, as the rings use marks 0 to 2. Another ring would move it to 4, and the boss's
// warnings would have to be ordered to match.
constexpr int kSpotMark = std::size(kThornRings);
constexpr float kThornRingBeat = 1.5f;
constexpr float kThornRingLife = 3.5f;
constexpr float kStrikeSeconds = 1.3f;
constexpr float kStrikeLife = 1;

void RaiseThorn(Vec2 position, float damage, float seconds, TypeBulletTree look) {
    const auto thorn = SpawnBulletIdle<BulletEnemyTree>(position, damage, seconds);
    thorn->PlayAnim(look);
    thorn->immumne = true;
}

void SpawnBullet(const BaseEnemy& tree, const ThornRing& ring) {
    for (const Vec2& direction : Ring(ring.thorns)) {
        // A direction of (1, 0) in the second ring puts a thorn 4 units to the right of the tree.
        // Position and attack are read when the thorns rise, not when the mark opens.
        RaiseThorn(tree.Position() + direction * ring.radius, tree.GetAtk(), kThornRingLife, ring.look);
    }
}

}  // namespace

Routine SkillScorpionBs2::Run() {
    const RoutineHandle rings = enemy->StartRoutine(CreateAllBullet());
    // The rings run as a routine of the enemy, so they have to be stopped explicitly if this run
    // ends before them.
    AtEnd([rings] { rings.Stop(); });
    GameEff::EffZoomInOut(*enemy);
    while (rings.IsRunning()) {
        co_await NextFrame();
    }
}

Routine SkillScorpionBs2::CreateAllBullet() {
    for (int ring = 0; ring < kScorpionRings; ++ring) {
        CreateBullet();
        co_await Seconds(kScorpionBeat);
    }
    // The rings leave at 0, 0.25 and 0.5 seconds. With this extra beat the routine, and so the
    // skill, ends at 1 second.
    co_await Seconds(kScorpionBeat);
}

void SkillScorpionBs2::CreateBullet() const {
    ParamBullet shot{
        .posStart = Origin(), .size = 2, .speed = 0.1f, .timeLife = 5, .damage = Attack() * 0.8f};
    for (const Vec2& direction : Ring(15)) {
        shot.direct = direction;
        ShootBullet<BulletEnemy>(shot)->immumne = true;
    }
}

Routine SkillEnemyUmboo::Run() {
    ParamBullet whirlwind{.speed = 4, .timeLife = 10, .damage = Attack()};
    enemy->PlayAnim(TypeAnim::Skill2);
    enemy->speedIncre = 0;
    ShowSmoke(true);
    AtEnd([this] {
        enemy->speedIncre = 0;
        enemy->animSkeleton->ClearTrack(1);
    });

    for (int volley = 0; volley < kWhirlwindVolleys; ++volley) {
        // The walk comes first, so volleys leave after about 2, 4, 6 and 8 seconds, twelve
        // whirlwinds in all, and the closing walk brings the run to about 10.
        co_await WalkFor(kWhirlwindBeat);
        // Refreshed for each volley, because the boss has walked on since the last one.
        whirlwind.posStart = Origin();
        for (int i = 0; i < kWhirlwindsAVolley; ++i) {
            whirlwind.direct = CoreGame::RandomDirection();
            ShootBullet<BulletEnemyCyphon>(whirlwind);
        }
    }
    co_await WalkFor(kWhirlwindBeat);
}

void SkillEnemyBulletSpecial::Fire() {
    for (const Vec2& direction : Ring(5)) {
        CoreGame::Instance()->Spawn<BulletEnemy>(Origin())->Initlize(direction);
    }
}

Routine SkillEnemyGreenMuation2::Run() {
    auto& tree = Boss<EnemyBossGreenMuation>();
    AtEnd([&tree] { tree.ResetWaring(); });
    co_await NextFrame();

    int mark = 0;
    for (const ThornRing& ring : kThornRings) {
        tree.PlayAnim(TypeAnim::Skill2, /*force=*/true);
        tree.OpenWaring(mark++);
        // Only stored here. Each pass replaces the action before it, so a ring must be raised
        // within its 1.5 seconds. Capturing the ring by reference works because kThornRings lives
        // as long as the program.
        tree.actionSkill = [&tree, &ring] { SpawnBullet(tree, ring); };
        co_await Seconds(kThornRingBeat);
    }
    co_await Seconds(0.1f);
}

Routine SkillEnemyGreenMuation3::Run() {
    auto& tree = Boss<EnemyBossGreenMuation>();
    const Vec2 target = HeroSpot();
    tree.PlayAnim(TypeAnim::Skill3);
    tree.OpenWaring(kSpotMark);
    AtEnd([&tree] { tree.ResetWaring(); });
    // The target is copied, because a reference would point into this run, which the stored action
    // can outlive. It is the spot from the start of the run, the same one that the mark shows.
    tree.actionSkill = [&tree, target] {
        RaiseThorn(target, tree.GetAtk(), kStrikeLife, TypeBulletTree::fx4);
    };

    // The mark belongs to the boss, and would turn and move with it.
    co_await EachFrameFor(kStrikeSeconds, [&tree, target] { tree.warings[kSpotMark]->SetPosition(target); });
}

}  // namespace game
