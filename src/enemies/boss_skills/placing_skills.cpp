/*
 * Places hazards and extra enemies, which then act on their own while the boss's run ends. Damage
 * and hit points are worked out from the boss or the hero at the moment of placing and handed to
 * the new object. Some runs place everything in one frame, others wait for an animation event or
 * spread the work over several waits.
 */
#include "enemies/boss_skills/placing_skills.h"

#include "battle/core/game_eff.h"
#include "battle/waves/level_spawn_mng.h"
#include "enemies/actors/boss_arena.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/actors/shooting.h"
#include "enemies/actors/shooting_enemies.h"
#include "enemies/bullets/ground_hazards.h"
#include "enemies/bullets/scorpion_egg.h"
#include "hero/bullets/bounce_box.h"

namespace game {

using namespace InforSkillEnemy;

namespace {

constexpr float kPoolLife = 120;
// Of a web and of a patch of sand.
constexpr float kTrapLife = 10;

constexpr int kWebs = 5;
constexpr Vec2 kWebMargin{0.8f, 0.8f};
constexpr int kSandPatches = 4;
constexpr Vec2 kSandMargin{1.2f, 0.9f};

constexpr int kSandCreatures = 15;
constexpr float kSandCreatureGap = 0.08f;
constexpr int kBats = 30;

// Shares of the boss's maximum hit points, and of its attack.
constexpr float kSpawnHp = 0.02f;
constexpr float kSandCreatureAtk = 0.75f;
constexpr float kHatchlingAtk = 0.4f;

// The margin comes off both sides: an area from 0 to 10 with a margin of 0.8 gives 0.8 to 9.2. The
// area must be at least twice the margin in each direction, or the bounds change places.
Vec2 RandomSpot(const Rect& area, Vec2 margin) {
    const float x = Random::Float(area.min.x + margin.x, area.max.x - margin.x);
    const float y = Random::Float(area.min.y + margin.y, area.max.y - margin.y);
    return {x, y};
}

}  // namespace

Routine SkillEnemyDamage::Run() {
    enemy->PlayAnim(TypeAnim::Skill2);
    GameEff::ShakeScreen();
    // The pool appears half a second into the run, where the boss is at that moment.
    co_await Seconds(0.5f);
    SpawnChemical2(Origin(), Attack(), kPoolLife);
    co_await Seconds(0.5f);
}

Routine SkillSpiderBs2::Run() {
    ParamBullet shot{.posStart = Origin(), .speed = 0.1f, .timeLife = kTrapLife, .damage = HeroHp() * 0.1f};
    for (int i = 0; i < kWebs; ++i) {
        const Vec2 spot = RandomSpot(EffBoxClampBoss::FightingGround(), kWebMargin);
        // The shared shot is aimed anew for each web. The direction only says which way to fly;
        // the spot itself goes to the web as mPosEnd.
        shot.direct = Normalized(spot - shot.posStart);
        const auto web = ShootBullet<BulletEnemyNet>(shot);
        web->mPosEnd = spot;
        web->ignoreArmor = true;
        web->immumne = true;
    }
    // Makes this a coroutine, as nothing in it waits. All five webs leave in the same frame.
    co_return;
}

Routine SkillSandBs2::Run() {
    enemy->PlayAnim(TypeAnim::Skill2);
    // Registered before the wait, so the patches open on the blow and not at the start. An
    // animation that stops before its "atk" event opens none.
    OnAnimEvent([](const std::string& event) {
        if (event == "atk") GenBulletSand();
    });
    co_await AnimEnd();
}

void SkillSandBs2::GenBulletSand() {
    const Rect area = BounceBox();
    for (int i = 0; i < kSandPatches; ++i) {
        SpawnSand(RandomSpot(area, kSandMargin), /*size=*/1, kTrapLife)->SetShowWithAnim(true);
    }
    GameEff::ShakeScreen();
}

Routine SkillSandBs3::Run() {
    enemy->PlayAnim(TypeAnim::Skill3);
    TieToAnimation();
    for (int i = 0; i < kSandCreatures; ++i) {
        // The wait also comes before the first creature. Fifteen gaps of 0.08 seconds spread the
        // whole group over 1.2 seconds.
        co_await Seconds(kSandCreatureGap);
        GenCreepSand();
    }
    co_await AnimEnd();
}

void SkillSandBs3::GenCreepSand() const {
    const auto creature = Summon<EnemySand2>(Origin() + Scatter(1));
    // Uses the boss's initial hit points, so a wounded boss raises creatures just as strong: 5000
    // gives 100 each. Both fields are set, so that a creature starts at full health.
    creature->hpInit = creature->hpCurr = enemy->hpInit * kSpawnHp;
    creature->atkCurr = Attack() * kSandCreatureAtk;
}

Routine SkillEnemySpawnTree::Run() {
    SummonRing<EnemyTreeMonster>(Origin());
    co_await Seconds(1);
}

Routine SkillBossSummonBat::Run() {
    enemy->PlayAnim(TypeAnim::Skill3);
    for (int i = 0; i < kBats; ++i) {
        // No wait in this loop: all thirty bats arrive in one frame. Each is given its direction
        // after it has been placed, as that depends on where it stands.
        const auto bat = Summon<EnemyChildBat>(CoreGame::Instance()->levelSpawnMng->GetRandomPos());
        bat->direct = bat->DirectionToHero();
    }
    co_await Seconds(3);
}

Routine SkillScorpionBs3::Run() {
    const auto egg = SpawnBulletIdle<ScorpionEgg>(Origin(), 0, 0);
    // Fixed when the egg is laid, from the boss's initial hit points and its attack at that time.
    egg->mHpScorpion = enemy->hpInit * kSpawnHp;
    egg->mAtkScorpion = Attack() * kHatchlingAtk;
    co_return;
}

Routine SkillEnemyGreenMuation1::Run() {
    enemy->PlayAnim(TypeAnim::Skill1);
    // Nothing is summoned here; the run just stays open for 1.7 seconds after starting the
    // animation.
    co_await Seconds(1.7f);
}

}  // namespace game
