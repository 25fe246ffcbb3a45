/*
 * Runs one boss skill at a time and checks what it fires: how many shots, when, in which direction
 * and with what strength, and what a stun, a death or a moving hero changes. Stage puts a fresh
 * boss with fixed attack and health on an empty field and silences its skills, Start lets one of
 * them go and sets the clock to 0, and Finish waits for its end. The shots are gathered in a
 * shared list, which Stage empties and Fired filters by bullet class. A test therefore calls
 * Stage, then Start, and only then reads shots or calls Finish.
 */
#include <cmath>
#include <set>

#include "battle/core/game_eff.h"
#include "enemies/actors/boss_arena.h"
#include "enemies/actors/warnings.h"
#include "enemies/boss_skills/aimed_volleys.h"
#include "enemies/boss_skills/ring_volleys.h"
#include "enemies/bosses/volcano_bosses.h"
#include "enemies/bullets/fire_missile.h"
#include "enemies/bullets/lasers.h"
#include "engine/anim/skeleton.h"
#include "support/bullet_range_test.h"

namespace game {
namespace {

// One skill at a time, of a boss with 100 attack and 10000 hit points, against a hero with 500.
class BossVolleys : public BulletRangeTest {
protected:
    void Stage(const std::string& bossClass, Vec2 offset = {0, 4}) {
        ClearField();
        core->myPool->CreatePool(bossClass, 1);
        boss = core->myPool->GetPooler(bossClass).As<EnemyMiniBoss>();
        boss->onEff = false;
        boss->SetPosition(At(offset));
        boss->Initialze();
        core->Enlist(*boss);
        // Set after Initialze so that the setup cannot overwrite them. With 100 attack, a shot's
        // damage reads as a percentage of the boss's attack.
        boss->hpInit = boss->hpCurr = 10000;
        boss->atkCurr = 100;
        boss->time = 0;
        for (const auto& each : boss->allskills) {
            // Both the running cooldown and the delay it restarts from are raised, so that no
            // skill comes due by itself during a test.
            each->time = each->timeDelaySkill = 1000;
        }
        // Long enough to join and to turn to the hero.
        driver.Wait(0.05f);
        // The boss may have walked during the wait, and the tests count on the exact offset.
        boss->SetPosition(At(offset));
        shots.clear();
    }

    // The boss's own skill of that class starts in the next frame, which is time 0.
    void Start(const std::string& skillClass) {
        const auto found = std::ranges::find_if(boss->allskills, [&](const auto& each) {
            const std::string& name = each->ClassName();
            // Cuts template arguments off, so that "SkillEnemyBossFire<...>" is found as
            // "SkillEnemyBossFire". Without a '<', find gives npos and substr keeps the whole
            // name.
            return name.substr(0, name.find('<')) == skillClass;
        });
        ASSERT_NE(found, boss->allskills.end());
        skill = found->get();
        // Already run out, and with a band wide enough for every offset used here, so the skill
        // starts in the very next frame.
        skill->time = -1;
        skill->rangeActiveSkill = {0, 99};
        now = -Time::kStep;
        driver.Frame();
    }

    // Answers the time at which the run ended.
    float Finish() {
        EXPECT_TRUE(driver.WaitUntil(20, [this] { return !skill->IsRunning(); }));
        return now;
    }

    void ClearField() {
        // One pass is not enough: the frame after it can let in bullets or characters that were
        // still waiting to join, and the next pass removes those too.
        for (int pass = 0; pass < 3; ++pass) {
            for (const auto& character : core->allCharacter) {
                character->Destroy();
            }
            for (const auto& bullet : core->allBullet) {
                bullet->Destroy();
            }
            driver.Frame();
        }
    }

    List<Ref<BaseCharacter>> Living(const std::string& className) const {
        // A copy of the list, so that RemoveIf leaves the game's own alone. Names are compared
        // exactly, so a derived class does not count as its base.
        List<Ref<BaseCharacter>> found = core->allCharacter;
        found.RemoveIf([&](const auto& character) { return character->ClassName() != className; });
        return found;
    }

    Ref<EnemyMiniBoss> boss;
    // Points into the current boss's skill list. Stage changes the boss but not this pointer, so
    // Start has to follow before Finish or IsRunning is used.
    BaseSkillEnemy* skill = nullptr;
};

TEST_F(BossVolleys, EverySkillFiresItsShotsOnItsBeatAndTheBossThenWalks) {
    struct Case {
        const char* boss;
        const char* skill;
        const char* bullet;
        // A volley is a group of shots fired in the same frame. The bee's 24 shots in 3 volleys,
        // for example, are three fans of eight.
        int shots, volleys;
        // Seconds: the first and the last volley, and the end of the run.
        float first, last, end;
        // Compared with the last shot only. Damage is also the share of the boss's 100 attack, so
        // 150 means one and a half times the attack.
        float speed, life, damage;
    };
    // clang-format off
    const Case cases[] = {
        {"EnemyBossSnake",        "SkillBossFire",           "BulletEnemy",            1,  1,  0.5,  0.5,   0.5,   0.2,  3,   100},
        {"EnemyBossSnake",        "SkillBossFire1",          "BulletEnemy4",           1,  1,  0.5,  0.5,   0.5,   0,    0,   100},
        {"EnemyMiniBossBee",      "SkillEnemyBeeShoot",      "BulletEnemy",            1,  1,  0.02, 0.02,  0.02,  0.1,  5,   100},
        {"EnemyBossGolbin",       "SkillFireBullet",         "BulletEnemyArrow",       1,  1,  0.62, 0.62,  0.62,  0.2,  3,   100},
        {"EnemyBossGolbin",       "SkillFireBullet2",        "BulletEnemyArrow",       10, 1,  0.72, 0.72,  0.72,  0.15, 3,   100},
        {"EnemyBossBee",          "SkillBossBee1",           "BulletEnemy",            24, 3,  0.03, 1.47,  1.47,  0.05, 2.5, 100},
        {"EnemyBossRobot",        "SkillRobotFire1",         "BulletEnemyRobot",       30, 5,  0.03, 2.9,   2.9,   0.1,  10,  100},
        {"EnemyBossRobot",        "SkillRobotFire2",         "BulletEnemyRobotRefect", 15, 5,  0.03, 2.9,   2.9,   5,    10,  100},
        {"EnemyBossSpider2",      "SkillSpriderShoot",       "BulletEnemy",            25, 5,  0.03, 2.9,   2.9,   0.1,  10,  150},
        {"EnemyBossOpOp",         "SKillOpOp1",              "BulletEnemyFireAutoAim", 15, 15, 0.03, 1.67,  1.68,  1,    0,   25},
        {"EnemyBossElephan",      "SkillEnemyBossFire1",     "BulletEnemyShockWave",   7,  7,  0.5,  0.8,   0.8,   0.15, 10,  90},
        {"EnemyBossScorpion2",    "SkillScorpionBs2",        "BulletEnemy",            45, 3,  0,    0.52,  1.02,  0.1,  5,   80},
        {"EnemyBossUmboo",        "SkillEnemyUmboo",         "BulletEnemyCyphon",      12, 4,  2.02, 8.07,  10.08, 4,    10,  100},
        {"EnemyMiniBossBear",     "SkillEnemyAtk",           "BulletBossBear",         3,  3,  0.45, 2.05,  2.05,  8,    10,  100},
        {"EnemyBossRockLava",     "SkillEnemyRockLavaFire",  "BulletEnemyStone",       4,  4,  0.43, 2.53,  2.53,  10,   0,   100},
        {"EnemyBossMadMan",       "SkillEnemyBossFire2",     "BulletEnemyStone",       6,  6,  0.33, 3.08,  3.08,  8,    10,  100},
        {"EnemyBossDumbMonkey",   "SkillBossMonkey",         "BulletBananaTrap",       30, 6,  0.35, 3.85,  3.85,  0,    5,   50},
        {"EnemyBossDumbMonkey",   "SkillBossMonkeyFire",     "BulletEnemyBanana",      15, 15, 0.3,  7.3,   7.3,   0.2,  3,   25},
        {"EnemyBossGreenMuation", "SkillEnemyGreenMuation2", "BulletEnemyTree",        45, 3,  1.02, 4.02,  4.62,  0,    3.5, 100},
        {"EnemyBossGreenMuation", "SkillEnemyGreenMuation3", "BulletEnemyTree",        1,  1,  0.95, 0.95,  1.3,   0,    1,   100},
        {"EnemyBossCentipede3",   "SkillBossLaze",           "BulletEnemyLaze",        1,  1,  1,    1,     11,    0,    0,   150},
        {"EnemyBossLava",         "SkillBossShootLazeLava",  "BulletEnemyLaze",        1,  1,  1,    1,     11,    0,    0,   50},
        {"EnemyBossRockLava",     "SkillEnemyDamage",        "BulletEnemyChemical2",   1,  1,  0.5,  0.5,   1,     0,    120, 100},
        {"EnemyBossSpider2",      "SkillSpiderBs2",          "BulletEnemyNet",         5,  1,  0,    0,     0,     0.1,  10,  50},
        {"EnemyBossSand2",        "SkillSandBs2",            "BulletEnemySand",        4,  1,  0.7,  0.7,   1.2,   0,    10,  20},
    };
    // clang-format on
    constexpr float kFrameOrSo = 0.025f;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.skill);
        Stage(row.boss);
        Start(row.skill);
        EXPECT_NEAR(Finish(), row.end, kFrameOrSo);
        // No row fires after its run has ended, so any shot that comes in this time is a surplus
        // and breaks the count. It also gives the boss time to go back to walking.
        driver.Wait(0.8f);

        // Filtered by class because a shot can leave others behind, as the flask of SkillBossFire1
        // leaves a puddle.
        const List<Shot> fired = Fired(row.bullet);
        ASSERT_EQ(fired.Count(), row.shots);
        std::set<float> times;
        for (const Shot& shot : fired) {
            // Shots of one frame carry the identical time, so the set's size is the number of
            // volleys.
            times.insert(shot.seconds);
        }
        EXPECT_EQ(std::ssize(times), row.volleys);
        EXPECT_NEAR(fired.front().seconds, row.first, kFrameOrSo);
        EXPECT_NEAR(fired.back().seconds, row.last, kFrameOrSo);
        EXPECT_FLOAT_EQ(fired.back().speed, row.speed);
        EXPECT_FLOAT_EQ(fired.back().timeLife, row.life);
        EXPECT_FLOAT_EQ(fired.back().damage, row.damage);
        EXPECT_EQ(boss->animSkeleton->Animation(), "walk");
        EXPECT_EQ(boss->speedIncre, 0);
    }
}

TEST_F(BossVolleys, EachFanIsAimedAnewAndTheSpiderPicksItsPatternOnce) {
    // Rounds to whole degrees and keeps the firing order. The caller must know that at least from
    // + count shots were fired.
    const auto anglesOf = [this](int from, int count) {
        List<int> angles;
        for (int i = from; i < from + count; ++i) {
            angles.push_back(RoundToInt(AngleOf(shots[i].direct)));
        }
        return angles;
    };
    // The boss stands to the left of the hero, so the first fan centres on 0 degrees, pointing
    // right.
    Stage("EnemyBossSpider2", {-4, 0});
    Start("SkillSpriderShoot");
    driver.Wait(0.2f);
    // Just under half of 10000, and only after the first fan. The run in progress keeps its
    // five-shot pattern, while the second fan already centres on 90, where the hero now stands.
    boss->hpCurr = 4999;
    hero->SetPosition(boss->Position() + Vec2{0, 4});
    Finish();
    EXPECT_EQ(anglesOf(0, 10), List<int>({0, -25, 25, -50, 50, 90, 65, 115, 40, 140}));

    shots.clear();
    Start("SkillSpriderShoot");
    Finish();
    // Below half health each of the five fans has eight shots. They lie 5, 30, 55 and 80 degrees
    // to either side of 90, with no shot straight at the hero.
    EXPECT_EQ(shots.Count(), 40);
    EXPECT_EQ(anglesOf(0, 8), List<int>({85, 95, 60, 120, 35, 145, 10, 170}));
}

TEST_F(BossVolleys, RingsStartStraightUpAndTurnAnticlockwise) {
    struct Ring {
        int count;
        // 0: the shots fly out from the boss; otherwise they stand on a circle round it.
        float radius;
        const char* look;
    };
    struct Case {
        const char* boss;
        const char* skill;
        const char* bullet;
        List<Ring> rings;
    };
    const Case cases[] = {
        {"EnemyBossScorpion2", "SkillScorpionBs2", "BulletEnemy", {{15, 0, ""}, {15, 0, ""}, {15, 0, ""}}},
        {"EnemyBossGreenMuation",
         "SkillEnemyGreenMuation2",
         "BulletEnemyTree",
         {{10, 2, "fx1.3"}, {15, 4, "fx1.2"}, {20, 6, "fx1.1"}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.skill);
        Stage(row.boss);
        Start(row.skill);
        // Index of the current ring's first shot among all those fired so far.
        int first = 0;
        for (const Ring& ring : row.rings) {
            // Stops in the frame in which the ring appears. The exact count after it proves that
            // the ring came complete and without part of the next, and the boss's position is
            // still the one it was fired from.
            ASSERT_TRUE(driver.WaitUntil(2, [&] { return Fired(row.bullet).Count() >= first + ring.count; }));
            const List<Shot> fired = Fired(row.bullet);
            ASSERT_EQ(fired.Count(), first + ring.count);
            const Vec2 centre = boss->Position();
            for (int i = 0; i < ring.count; ++i) {
                const Shot& shot = fired[first + i];
                const Vec2 way = ring.radius == 0 ? shot.direct : shot.position - centre;
                // Ten shots are 36 degrees apart, so they are expected at 90, 126, 162 and so on;
                // fifteen are 24 apart.
                const float expected = 90 + 360.f / ring.count * i;
                // The expected angle runs past 360 while AngleOf may answer a negative one. The
                // remainder folds the difference into -180 to 180, so that 270 and -90 count as
                // equal.
                EXPECT_NEAR(std::remainder(AngleOf(way) - expected, 360.f), 0, 0.01f) << i;
                // A flying shot's direction must be a unit vector; a standing one must be exactly
                // the radius away.
                EXPECT_NEAR(Length(way), ring.radius == 0 ? 1 : ring.radius, 1e-3f) << i;
            }
            if (*ring.look) {
                EXPECT_EQ(fired.back().bullet->node->GetInChildren<Skeleton>()->Animation(), ring.look);
            }
            first += ring.count;
        }
    }
}

// The bee's fans leave a gap where the hero stands; the fire falls within a unit of the hero, on the lower
// left.
TEST_F(BossVolleys, TheBeesFansMissTheHeroAndTheFireFallsBesideIt) {
    Stage("EnemyBossBee");
    Start("SkillBossBee1");
    Finish();
    ASSERT_EQ(shots.Count(), 24);
    // The innermost pair is 5 degrees off the aim. From 4 units away these pass about 0.35 to
    // either side of the hero.
    const float offsets[] = {-22.5f, -15, -10, -5, 5, 10, 15, 22.5f};
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        // All three fans use the same eight offsets, so shot 9, the second of the second fan, is
        // expected at -90 - 15 = -105 degrees.
        const Shot& shot = shots[i];
        // The boss stands 4 above the hero, so the aim is straight down.
        EXPECT_NEAR(AngleOf(shot.direct), -90 + offsets[i % 8], 1e-3f);
        EXPECT_NEAR(Distance(shot.position, boss->Position()), 0.2f, 1e-4f);
        EXPECT_FLOAT_EQ(shot.size, 2);
        EXPECT_TRUE(shot.bullet.As<BulletEnemy>()->immumne);
    }

    Stage("EnemyBossOpOp");
    Start("SKillOpOp1");
    std::set<std::pair<float, float>> spots;
    // The targets are gathered in every frame of the run, while the bullets are live. The set
    // drops repeats, and the hero must stand still for the offsets to be comparable.
    ASSERT_TRUE(driver.WaitUntil(3, [&] {
        for (const Shot& shot : Fired<BulletEnemyFireAutoAim>()) {
            const Vec2 offset = shot.bullet.As<BulletEnemyFireAutoAim>()->posTarget - hero->Position();
            spots.insert({offset.x, offset.y});
        }
        return !skill->IsRunning();
    }));
    EXPECT_EQ(Fired<BulletEnemyFireAutoAim>().Count(), 15);
    for (const auto& [x, y] : spots) {
        // Each axis can only take -1 or 0, which leaves four possible spots.
        EXPECT_TRUE((x == -1 || x == 0) && (y == -1 || y == 0)) << x << ", " << y;
    }
    // More than one spot must turn up, or the fire would not be scattered at all.
    EXPECT_GT(spots.size(), 1u);
}

TEST_F(BossVolleys, AimedShotsHitAHeroWhoStandsStillOnAnySide) {
    const std::pair<const char*, const char*> cases[] = {
        {"EnemyBossSnake", "SkillBossFire"},        {"EnemyBossGolbin", "SkillFireBullet"},
        {"EnemyMiniBossBear", "SkillEnemyAtk"},     {"EnemyBossRockLava", "SkillEnemyRockLavaFire"},
        {"EnemyBossMadMan", "SkillEnemyBossFire2"}, {"EnemyBossElephan", "SkillEnemyBossFire1"}};
    for (const auto& [bossClass, skillClass] : cases) {
        // Above, to the left and diagonally below, at 4, 2.8 and about 3.4 units.
        for (const Vec2& side : {Vec2{0, 4}, Vec2{-2.8f, 0}, Vec2{2.4f, -2.4f}}) {
            Stage(bossClass, side);
            Start(skillClass);
            // Counted from the start of the skill. The slowest of these fires at 0.62 seconds,
            // which leaves its shot almost half a second to arrive. The bursts may hit more than
            // once.
            EXPECT_GE(HitsIn(1.1f), 1) << skillClass << " from " << side.x << ", " << side.y;
        }
    }
}

TEST_F(BossVolleys, AFlaskThatFallsOnTheHeroStillLeavesItsPuddle) {
    Stage("EnemyBossSnake");
    Start("SkillBossFire1");
    // The flask is thrown at 0.5 seconds, so it has 1.1 left to land and spill.
    driver.Wait(1.6f);
    ASSERT_EQ(Fired("BulletEnemyChemical").Count(), 1);
    EXPECT_LT(Distance(Fired("BulletEnemyChemical")[0].position, hero->Position()), 0.1f);
}

TEST_F(BossVolleys, TheElephantsBurstKeepsItsLine) {
    Stage("EnemyBossElephan");
    Start("SkillEnemyBossFire1");
    // Moved before the first shot at 0.5 seconds. The last one still goes straight down, so the
    // aim is fixed when the run starts.
    hero->SetPosition(At({3, 0}));
    Finish();
    EXPECT_NEAR(AngleOf(shots.back().direct), -90, 0.1f);
}

TEST_F(BossVolleys, AStunHoldsAVolleyButNotTheScorpionsRingsAndADeathEndsBoth) {
    for (const bool dies : {false, true}) {
        const auto shotsAfter = [&](const char* bossClass, const char* skillClass) {
            Stage(bossClass);
            Start(skillClass);
            driver.Wait(0.1f);
            // Comes 0.1 seconds in, and the stun of 2 seconds outlasts the wait below, so no held
            // volley can resume before the count.
            dies ? boss->DoGetHit(1e6f) : boss->DoGetHitStun(2, 1);
            driver.Wait(1.5f);
            return shots.Count();
        };
        // The first volley of six leaves at 0.03 seconds, before the hit; the second must not
        // follow in either case.
        EXPECT_EQ(shotsAfter("EnemyBossRobot", "SkillRobotFire1"), 6);
        // The first ring of 15 leaves at once. A stun lets the other two follow, which makes 45,
        // while a death stops them.
        EXPECT_EQ(shotsAfter("EnemyBossScorpion2", "SkillScorpionBs2"), dies ? 15 : 45);
        // Its first stone would fly at 0.33 seconds, after the hit, so there is none at all.
        EXPECT_EQ(shotsAfter("EnemyBossMadMan", "SkillEnemyBossFire2"), 0);
    }
}

TEST_F(BossVolleys, WhenBothMonkeySkillsStartTogetherTheLaterOneTakesOver) {
    Stage("EnemyBossDumbMonkey");
    // Makes the boss's first skill come due in the same frame as the one that Start picks.
    boss->allskills[0]->time = -1;
    Start("SkillBossMonkey");
    Finish();
    EXPECT_FALSE(boss->actionActiveSkill);
    EXPECT_EQ(Fired("BulletBananaTrap").Count(), 30);
    // The bananas would begin at 0.3 seconds, but their skill has lost the boss by then, so not
    // one is thrown.
    EXPECT_EQ(Fired("BulletEnemyBanana").Count(), 0);
}

TEST_F(BossVolleys, ADeathEndsTheCentipedesBeamsAtOnceAndTheLavasWithItsBody) {
    struct Case {
        const char* boss;
        const char* skill;
        float burningAt;
        bool outlasts;
    };
    for (const Case& row : {Case{"EnemyBossCentipede3", "SkillBossLaze", 2, false},
                            Case{"EnemyBossCentipede3", "SkillBossShootLaze", 0.4f, false},
                            Case{"EnemyBossLava", "SkillBossShootLazeLava", 2, true}}) {
        SCOPED_TRACE(row.skill);
        Stage(row.boss);
        Start(row.skill);
        driver.Wait(row.burningAt);
        // The beam must be burning and be the only bullet, since the counts below take in the
        // whole field.
        ASSERT_EQ(core->allBullet.Count(), 1);
        boss->DoGetHit(1e6f);
        driver.Wait(0.1f);
        // A tenth of a second after the death only the lava boss's beam is left, and half a second
        // later that has gone with the body.
        EXPECT_EQ(core->allBullet.Count(), row.outlasts ? 1 : 0);
        driver.Wait(0.5f);
        EXPECT_EQ(core->allBullet.Count(), 0);
    }
}

TEST_F(BossVolleys, TheSweepingBeamMeltsTheSpotWhereTheHeroStood) {
    Stage("EnemyBossCentipede3");
    const Vec2 stood = hero->Position();
    Start("SkillBossShootLaze");
    driver.Wait(0.25f);
    // The target is settled by now, 0.25 seconds in, so stepping aside must not draw the pool
    // along.
    hero->SetPosition(At({3, 0}));
    EXPECT_NEAR(Finish(), 1, 0.08f);
    // The beam itself is gone by the end of the run, and its pool is all that remains.
    ASSERT_EQ(core->allBullet.Count(), 1);
    const Shot pool = Fired("BulletEnemyChemical2")[0];
    EXPECT_EQ(pool.position, stood);
    EXPECT_EQ(pool.timeLife, 45);
}

TEST_F(BossVolleys, TheLizardsFlameFindsTheHeroOnEitherSideAndGoesOut) {
    for (const float side : {-1.f, 1.f}) {
        Stage("EnemyBossLizard", {side * 6, 0});
        Start("SkillBossFreeFire");
        driver.Wait(1.1f);
        // Puts the hero 2.2 units in front of the boss, on the side it faces, and 1 below. With
        // side -1 the boss is on the left and the hero moves to its right.
        hero->SetPosition(boss->Position() + Vec2{side * -2.2f, -1});
        EXPECT_EQ(HitsIn(0.08f), 0);
        // One hit in half a second, so the flame must not strike again in every frame it touches
        // the hero.
        EXPECT_EQ(HitsIn(0.5f), 1);
        EXPECT_NEAR(Finish(), 2.43f, 0.04f);
        EXPECT_FALSE(boss.As<EnemyBossLizard>()->gunFire->IsActive());
    }
}

TEST_F(BossVolleys, WebsAndSandLandInsideAnArenaFarFromTheOrigin) {
    hero->SetPosition({-40, -40});
    // A square of 14.6 centred on the hero at (-40, -40). A landing spot reckoned from the origin
    // would fall far outside it.
    const Rect arena{{-47.3f, -47.3f}, {-32.7f, -32.7f}};
    for (const auto& [bossClass, skillClass] :
         {std::pair{"EnemyBossSpider2", "SkillSpiderBs2"}, {"EnemyBossSand2", "SkillSandBs2"}}) {
        Stage(bossClass);
        GameEff::ShowEff<EffBoxClampBoss>(arena.Center());
        Start(skillClass);
        driver.Wait(5);
        // Five webs or four patches are due; without this check an empty list would pass the loop
        // below.
        ASSERT_GE(core->allBullet.Count(), 4);
        for (const auto& trap : core->allBullet) {
            EXPECT_TRUE(arena.Contains(trap->Position())) << skillClass;
        }
    }
}

TEST_F(BossVolleys, SandPatchesAreFullSizeEvenAfterServingInATrail) {
    Stage("EnemyBossSand2", {0, 5});
    Start("SkillSandBs1");
    Finish();
    ASSERT_GE(Fired("BulletEnemySand").Count(), 4);
    // The trail lays its patches at 0.4 of full size. A pooled patch that kept this scale would
    // show up in the second half of the test.
    EXPECT_FLOAT_EQ(Fired("BulletEnemySand")[0].size, 0.4f);

    shots.clear();
    Start("SkillSandBs2");
    Finish();
    ASSERT_EQ(Fired("BulletEnemySand").Count(), 4);
    for (const Shot& patch : Fired("BulletEnemySand")) {
        EXPECT_FLOAT_EQ(patch.size, 1);
    }
}

TEST_F(BossVolleys, NoShotsPileUpWhileTheReviveIsOffered) {
    Stage("EnemyBossDumbMonkey", {0, 6});
    Start("SkillBossMonkeyFire");
    hero->hpCurr = 0;
    hero->actionTakeHit.Clear();
    Do("until 5 PopupRevive");
    driver.Wait(2);
    // This skill throws every half second, so about four bananas would be queued in these 2
    // seconds if its timer ran on behind the popup.
    EXPECT_LE(core->WaitToAddBullet.Count(), 1);
    // The run is held and not ended, so it can go on after a revive.
    EXPECT_TRUE(skill->IsRunning());
}

TEST_F(BossVolleys, SummonsComeInTheirNumbersAndWithTheirShareOfTheBoss) {
    struct Case {
        const char* boss;
        const char* skill;
        const char* summoned;
        int count;
        float end;
        // 0: its own.
        float atk;
    };
    const Case cases[] = {
        {"EnemyBossSand2", "SkillSandBs3", "EnemySand2", 15, 1.7f, 75},
        {"EnemyBossScorpion2", "SkillScorpionBs3", "EnemyMiniBossScorpionChild2", 10, 0, 40},
        {"EnemyBossTreeMonster", "SkillEnemySpawnTree", "EnemyTreeMonster", 15, 1, 0},
        {"EnemyBossBat", "SkillBossSummonBat", "EnemyChildBat", 30, 3, 0},
        {"EnemyBossGreenMuation", "SkillEnemyGreenMuation1", "EnemyGreenMutation", 15, 1.7f, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.skill);
        Stage(row.boss);
        Start(row.skill);
        EXPECT_NEAR(Finish(), row.end, 0.025f);
        // Some summons arrive after the run is over: the scorpion's run ends at once, and its
        // young still have to hatch from eggs.
        driver.Wait(3.2f);
        const auto summoned = Living(row.summoned);
        ASSERT_EQ(summoned.Count(), row.count);
        // Holds for skills without eggs, and otherwise asks that the first egg be gone once its
        // creature is out.
        EXPECT_TRUE(Fired("ScorpionEgg").empty() || !Fired("ScorpionEgg")[0].bullet->IsActive());
        // Summons with attack values of their own are checked for neither attack nor health.
        if (row.atk == 0) continue;
        EXPECT_FLOAT_EQ(summoned.back()->atkCurr, row.atk);
        // A fiftieth of the boss's 10000. The attack is a share as well: 75 or 40 of its 100.
        EXPECT_FLOAT_EQ(summoned.back()->hpInit, 200);
    }
}

TEST_F(BossVolleys, SandCreaturesRiseOnTheBossOrAUnitToItsLeftOrBelowIt) {
    Stage("EnemyBossSand2");
    Start("SkillSandBs3");
    std::set<const BaseCharacter*> seen;
    std::set<std::pair<int, int>> offsets;
    while (skill->IsRunning()) {
        driver.Frame();
        for (const auto& creature : Living("EnemySand2")) {
            // Each creature is measured only in the frame in which it is first seen, before it
            // walks off.
            if (!seen.insert(creature.Get()).second) continue;
            const Vec2 offset = creature->Position() - boss->Position();
            const int x = RoundToInt(offset.x);
            const int y = RoundToInt(offset.y);
            // Allows for a first small step, while still requiring a whole number of units.
            EXPECT_NEAR(offset.x, x, 0.1f);
            EXPECT_NEAR(offset.y, y, 0.1f);
            offsets.insert({x, y});
        }
    }
    EXPECT_EQ(seen.size(), 15);
    for (const auto& [x, y] : offsets) {
        EXPECT_TRUE((x == 0 || x == -1) && (y == 0 || y == -1)) << x << ", " << y;
    }
}

TEST_F(BossVolleys, TheSkillsThatNoLevelMeetsStillFire) {
    const auto shotsOf = [this](BaseSkillEnemy& added) {
        shots.clear();
        // Started directly, so neither the cooldown of 1000 nor the empty band matters. The boss's
        // own skills stay silent, and every shot counted belongs to the added one.
        added.ActiveSkill();
        EXPECT_TRUE(driver.WaitUntil(3, [&] { return !added.IsRunning(); }));
        return shots.Count();
    };
    Stage("EnemyBossLizard");
    EXPECT_EQ(shotsOf(boss->AddSkill<SkillBossLizard>("a", 1000, {})), 1);
    EXPECT_EQ(shotsOf(boss->AddSkill<SkillBossFireBullet>("b", 1000, {})), 24);
    EXPECT_EQ(shotsOf(boss->AddSkill<SkillEnemyBulletSpecial>("c", 1000, {})), 5);
    EXPECT_EQ(shotsOf(boss->AddSkill<SkillEnemyBossFire<BulletEnemy1>>("d", 1000, {})), 5);
}

}  // namespace
}  // namespace game
