/*
 * Enemy shots, puddles, warnings and the boss arena are set off around a hero in a running battle
 * and judged by what they do to it. A test places a shooter or launches a bullet, lets the driver
 * run the frames, then reads the hero's losses and hits or the recorded shots with their speed,
 * damage and life. Positions made with At count from the hero, so moving the hero moves the spots
 * named afterwards.
 */
#include "battle/core/game_eff.h"
#include "enemies/actors/boss_arena.h"
#include "enemies/actors/enemy_shield.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/actors/shooting.h"
#include "enemies/actors/shooting_enemies.h"
#include "enemies/actors/warnings.h"
#include "enemies/bullets/bouncing_bullets.h"
#include "enemies/bullets/fire_missile.h"
#include "enemies/bullets/ground_hazards.h"
#include "enemies/bullets/lasers.h"
#include "hero/bullets/bounce_box.h"
#include "support/bullet_range_test.h"

namespace game {
namespace {

using namespace InforSkillEnemy;
using EnemyBullets = BulletRangeTest;

// The blocker stands halfway along the shot's 3 units to the hero. An immune shot passes it and
// costs 100 * (1 - 0.3) = 70, since it ignores armour; the other ends at the blocker and costs
// nothing.
TEST_F(EnemyBullets, AShotIsSoftenedByTheHerosGuardAndStoppedByABlockerUnlessImmune) {
    hero->BonusConfigCharacter.decreDamageBullet = 0.3f;
    const Ref<Node> blocker = Node::Create("blocker");
    blocker->tag = "BlockBullet";
    blocker->layer = ConfigGame::LayerBulletPlayer;
    blocker->SetPosition(At({0, 1.5f}));
    blocker->Add<CircleCollider>()->isTrigger = true;

    for (const bool immune : {true, false}) {
        const UseRef<BulletEnemy> shot = ShootBullet<BulletEnemy>(
            {.posStart = At({0, 3}), .direct = {0, -1}, .speed = 0.1f, .damage = 100});
        EXPECT_FALSE(shot->immumne);
        shot->immumne = immune;
        shot->ignoreArmor = true;
        EXPECT_FLOAT_EQ(LossIn(1), immune ? 70 : 0);
        EXPECT_FALSE(shot);
    }
}

TEST_F(EnemyBullets, PlainShootersShootAndThePoisonousDeadLeavePuddles) {
    Place<EnemyBat86>({0, 9});
    Place<EnemyCrab87>({0, -9});
    const auto spider = Place<EnemySpider>({2, 0});
    const auto centipede = Place<EnemyCentipede2>({9, 0});
    ASSERT_TRUE(driver.WaitUntil(6, [this] { return !Fired<BulletEnemyBat86>().empty(); }));
    EXPECT_FLOAT_EQ(Fired<BulletEnemyBat86>()[0].speed, 0.05f);
    // The spider stands close enough to fire within a second, while the crab, whose shots fly at
    // 0.05, waits four, so the first plain bullet is the spider's.
    EXPECT_FLOAT_EQ(Fired<BulletEnemy>()[0].speed, 0.03f);

    // Health is set to zero directly, without a hit, so the deaths and their two puddles must come
    // from the frames that follow.
    spider->hpCurr = centipede->hpCurr = 0;
    driver.Wait(1);
    ASSERT_EQ(Fired<BulletEnemyChemical>().Count(), 2);
    EXPECT_EQ(Fired<BulletEnemyChemical>()[0].timeLife, 3);
}

TEST_F(EnemyBullets, AWebStopsOnItsSpotUnlessItsStepsJumpOverIt) {
    const Vec2 start = At({-5, 3});
    const Vec2 spot = At({-2, 3});
    for (const float speed : {0.1f, 0.35f}) {
        SCOPED_TRACE(speed);
        const auto web = ShootBullet<BulletEnemyNet>({.posStart = start, .direct = {1, 0}, .speed = speed});
        web->mPosEnd = spot;
        const bool stops = speed == 0.1f;
        // Thirty steps of 0.1 reach it.
        driver.Wait(0.45f);
        EXPECT_GT(web->speed, 0);
        driver.Wait(0.6f);
        if (stops) {
            EXPECT_LT(Distance(web->Position(), spot), 0.05f);
            EXPECT_LT(web->speed, 0);
        } else {
            EXPECT_GT(web->Position().x - spot.x, 10);
        }
        web->Destroy();
    }
}

// Each shoots every 4 seconds of its asset, from its first 4 on, however far away it walks.
TEST_F(EnemyBullets, TimedShootersFireTheirOwnShotOnTheirAssetsBeatAtAnyDistance) {
    struct Case {
        Ref<BaseEnemy> shooter;
        const char* bullet;
        float size;
        float timeLife;
    };
    const float start = now;
    const auto far = [](int i) { return CoreGame::DirFromAngle(51.f * i) * 14.f; };
    const List<Case> cases = {
        {Place<EnemyBat86>(far(0)), "BulletEnemyBat86", 1, 1.2f},
        {Place<EnemyCrab87>(far(1)), "BulletEnemy", 1, 1.2f},
        {Place<EnemyOctopus88>(far(2)), "BulletEnemyOctopus88", 0.8f, 1.2f},
        {Place<EnemyPyramid89>(far(3)), "BulletEnemyPyramid89", 0.4f, 1.2f},
        {Place<EnemySlime81>(far(4)), "BulletEnemySlime81", 0.7f, 1.15f},
        {Place<EnemyThornyEye85>(far(5)), "BulletEnemyThornyEye85", 0.7f, 1.2f},
        {Place<EnemyToad83>(far(6)), "BulletEnemyToad83", 1, 1.2f},
    };
    // Long enough for the shots at 4 and 8 seconds with their tolerance of 0.07, and well short of
    // a third at 12.
    driver.Wait(8.1f);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.bullet);
        const List<Shot> fired = Fired(row.bullet);
        ASSERT_EQ(fired.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(fired[i].seconds - start, 4.f * (i + 1), 0.07f);
            EXPECT_FLOAT_EQ(fired[i].size, row.size);
            EXPECT_FLOAT_EQ(fired[i].timeLife, row.timeLife);
            EXPECT_FLOAT_EQ(fired[i].speed, 0.05f);
            EXPECT_EQ(fired[i].damage, row.shooter->atkCurr);
        }
        // The first shot left from afar, aimed at the hero.
        EXPECT_GT(Distance(fired[0].position, hero->Position()), 9);
        // A dot product of unit vectors above 0.99 puts them within about 8 degrees of each other.
        // The hero's present position serves because it has stood still since the shot.
        EXPECT_GT(Dot(fired[0].direct, Normalized(hero->Position() - fired[0].position)), 0.99f);
    }
}

// Out of its reach, a spider's countdown stands still; back within it, the countdown goes on where it stood.
TEST_F(EnemyBullets, ARangedShooterCountsDownOnlyWithinItsReach) {
    const auto spider = Place<EnemySpider>({2, 0});
    // Rooted, the spider cannot walk back within reach while it is set outside.
    spider->mPercentSpeed = 0;
    ASSERT_TRUE(driver.WaitUntil(1, [this] { return !Fired<BulletEnemy>().empty(); }));
    spider->SetPosition(At({5, 0}));
    driver.Wait(5);
    EXPECT_EQ(Fired<BulletEnemy>().Count(), 1);

    spider->SetPosition(At({2, 0}));
    const float back = now;
    ASSERT_TRUE(driver.WaitUntil(4, [this] { return Fired<BulletEnemy>().Count() == 2; }));
    // It was moved away right after its shot, so nearly the whole interval was left. A countdown
    // that ran on during the 5 seconds outside would have fired much sooner after the return.
    EXPECT_NEAR(now - back, 3, 0.05f);
    EXPECT_FLOAT_EQ(Fired<BulletEnemy>()[1].speed, 0.03f);
    EXPECT_FLOAT_EQ(Fired<BulletEnemy>()[1].timeLife, 2);
    EXPECT_EQ(Fired<BulletEnemy>()[1].damage, 18);
}

TEST_F(EnemyBullets, ABouncingShotStaysInAnArenaFarFromTheOriginAndEndsAfterThreeBounces) {
    hero->SetPosition({-40, -40});
    PlaceDummy<EnemySnake>({0, 3});
    // The dummy enemy keeps the arena standing. The walls lie 7.3 units from its centre: -40 - 6 +
    // 7.3 = -38.7 across and -40 - 5 + 7.3 = -37.7 up.
    GameEff::ShowEff<EffBoxClampBoss>(At({-6, -5}));
    driver.Wait(2);
    const Rect box = BounceBox();
    EXPECT_NEAR(box.max.x, -38.7f, 1e-3f);
    EXPECT_NEAR(box.max.y, -37.7f, 1e-3f);

    const UseRef<BulletEnemyStone> stone =
        ShootBullet<BulletEnemyStone>({.posStart = At({0.8f, 1.5f}), .direct = {1, 0}, .speed = 10});
    int bounces = 0;
    ASSERT_TRUE(driver.WaitUntil(3, [&] {
        // Once the stone has ended, its reference is empty, so the count is copied in each frame
        // before that and the last value seen is checked.
        if (!stone) return true;
        EXPECT_EQ(Inside(box, stone->Position()), stone->Position());
        bounces = stone->countReflect;
        return false;
    }));
    EXPECT_EQ(bounces, 3);

    // In a corner both parts of the direction turn round in one call, which changes the vector
    // passed in.
    Vec2 intoCorner{1, 1};
    const Ref<Node> ball = Node::Create("ball");
    ball->SetPosition(box.max);
    EXPECT_TRUE(FlyInBounceBox(*ball, intoCorner, 1));
    EXPECT_EQ(intoCorner, Vec2(-1, -1));
}

TEST_F(EnemyBullets, ASegmentDripsPoisonUntilItMerges) {
    hero->hpCurr = 300;
    const auto segment = ShootBullet<BulletEnemyCentipedeBs>({.direct = {0, 1}, .speed = 2});
    segment->PrepareSplist(0, Sprite::Load("Art/Bosses/CentipedeSegment0"), At({-1, 1}), -1);
    EXPECT_LT(Distance(segment->Position(), At({-2.08f, 1.462f})), 1e-4f);
    driver.Wait(1);
    segment->PrepareMerge();
    // The second wait must add no puddle to the three of the first second; that shows the dripping
    // has ended.
    driver.Wait(1);
    ASSERT_EQ(Fired<BulletEnemyChemical>().Count(), 3);
    EXPECT_EQ(Fired<BulletEnemyChemical>()[0].damage, 30);
}

TEST_F(EnemyBullets, AFlaskLandsAfterASecondAsOneLastingPuddle) {
    ShootBullet3({.posStart = At({-2, 1}), .posTarget = At({2, 1}), .timeLife = 0.2f, .damage = 33});
    driver.Wait(0.52f);
    // About halfway in time, the flask is midway between -2 and 2 and 3 units above that line, so
    // it flies in an arc.
    EXPECT_LT(Distance(core->allBullet[0]->Position(), At({0, 4})), 0.1f);
    driver.Wait(0.7f);
    ASSERT_EQ(core->allBullet.Count(), 1);
    const Shot puddle = Fired<BulletEnemyChemical>()[0];
    EXPECT_LT(Distance(puddle.position, At({2, 1})), 1e-3f);
    EXPECT_EQ(puddle.damage, 33);
    EXPECT_EQ(puddle.timeLife, 120);
}

TEST_F(EnemyBullets, PoisonTicksTwiceASecondWithinItsReachUnlessTheHeroIsImmune) {
    // Drawn large, as a mini-boss leaves it: that widens neither this life's reach nor the next one's.
    for (int life = 0; life < 2; ++life) {
        SpawnChemical(At({0.5f, 0}), 100, 1.2f)->node->SetScale(2);
        EXPECT_EQ(HitsIn(1.5f), 0);
    }
    SpawnChemical(At({0.4f, 0}), 100, 1.2f);
    // Three ticks, half a second apart, fit into a life of 1.2 seconds. None at 0.5 and three at
    // 0.4 put the reach between the two.
    EXPECT_EQ(HitsIn(1.5f), 3);
    // The pool reaches beyond its collider, in every life.
    for (int life = 0; life < 2; ++life) {
        SpawnChemical2(At({1.05f, 0}), 100, 0.2f);
        EXPECT_EQ(HitsIn(0.5f), 1);
    }
    // The hook stays for the rest of the test. It stops the next puddle's hits, while
    // BulletEnemyChemical3 still lands two.
    CoreGame::doCheckImmuneWithBullet.Add([](bool& immune, BaseBullet&) { immune = true; });
    SpawnChemical(At({0, 0}), 100, 1.2f);
    EXPECT_EQ(HitsIn(1.5f), 0);
    SpawnBulletIdle<BulletEnemyChemical3>(At({0, 0}), 100, 1.2f);
    EXPECT_EQ(HitsIn(1.5f), 2);
}

TEST_F(EnemyBullets, SandHurtsOnceAndSlowsWhileItLasts) {
    SpawnBulletIdle<BulletEnemySand>(At({0, 0}), 100, 1);
    EXPECT_EQ(HitsIn(0.8f), 1);
    EXPECT_FLOAT_EQ(hero->mPercentSpeed, 0.3f);
    // Standing in it costs nothing beyond that one hit.
    EXPECT_EQ(hero->hpCurr, hero->GetHp());
    driver.Wait(0.6f);
    EXPECT_EQ(hero->mPercentSpeed, 1);
}

TEST_F(EnemyBullets, AMissileHurtsOnlyByTheTwoBlastsAtItsEnd) {
    const auto missile = core->Spawn<BulletEnemyFireAutoAim>(At({-2, 0}));
    // Start, target and damage are set before Initlize sends the missile off. The hero stands in
    // the middle of the straight line between the two points, so zero hits means the flight itself
    // does no harm.
    missile->posInit = At({-2, 0});
    missile->posTarget = At({2, 0});
    missile->damage = 100;
    missile->Initlize();
    EXPECT_EQ(HitsIn(1.5f), 0);
    ASSERT_EQ(Fired<BulletEnemyExplosion>().Count(), 2);
    EXPECT_EQ(Fired<BulletEnemyExplosion>()[1].damage, 100);
}

TEST_F(EnemyBullets, TheTurningLaserCutsThroughArmourWhenAnArmPasses) {
    SpawnBulletIdle<BulletEnemyLaze>(At({-3, -1}), 100, 0);
    EXPECT_EQ(LossIn(0.6f), 0);
    EXPECT_EQ(LossIn(1.5f), 100);
}

TEST_F(EnemyBullets, WarningsLastASecondButAGrownCircleThreeOnItsFirstShowing) {
    const UseRef<EffWaring> first = GameEff::WaringToWard(At({1, 0}));
    // The same call as before, but made while the first circle is still up; this one has to last
    // three seconds, which the checks at 2.95 and 3.1 enclose.
    const UseRef<EffWaring> grown = GameEff::WaringToWard(At({2, 0}));
    const UseRef<EffWaringMoveToWard> arrow = core->Take<EffWaringMoveToWard>();
    arrow->DoWaring(At({0, 0}), At({0, 8}));
    driver.Wait(0.95f);
    EXPECT_TRUE(first && arrow);
    driver.Wait(0.15f);
    EXPECT_FALSE(first || arrow);
    driver.Wait(1.85f);
    EXPECT_TRUE(grown);
    driver.Wait(0.15f);
    EXPECT_FALSE(grown);
}

TEST_F(EnemyBullets, TheArenaHoldsTheHeroUntilTheLastEnemyHasGone) {
    const auto enemy = PlaceDummy<EnemySnake>({0, 3});
    const Vec2 centre = hero->Position();
    const UseRef<EffBoxClampBoss> arena = GameEff::ShowEff<EffBoxClampBoss>(centre);
    driver.Frame();
    hero->SetPosition(centre + Vec2{20, 1});
    driver.Frame();
    // The hero is held 7 units from the centre, while ClampPos lets a point go as far as 7.3. Each
    // keeps the coordinate that was already within bounds.
    EXPECT_EQ(hero->Position(), centre + Vec2(7, 1));
    EXPECT_EQ(CoreGame::ClampPos(centre + Vec2{0, -20}), centre + Vec2(0, -7.3f));

    enemy->Kill();
    driver.Wait(0.1f);
    EXPECT_FALSE(arena);
    EXPECT_EQ(CoreGame::ClampPos({50, 50}), Vec2(50, 50));
}

TEST_F(EnemyBullets, OnTheStripTheArenaIsNarrowAndHasNoSideWalls) {
    core->typeModeGamePlay = TypeModeGamePlay::Vertical;
    const auto arena = GameEff::ShowEff<EffBoxClampBoss>({0, -20});
    EXPECT_FALSE(arena->node->Find("L")->IsActive() || arena->node->Find("R")->IsActive());
    EXPECT_FLOAT_EQ(arena->node->Find("T")->Scale().x, 7.31f);
    // Half the width of 7.31 is 3.655, and -20 + 7.3 = -12.7 is the upper edge. Sideways the clamp
    // still holds, although the L and R walls are switched off.
    EXPECT_EQ(CoreGame::ClampPos({9, 0}), Vec2(3.655f, -12.7f));
}

TEST_F(EnemyBullets, AShieldedEnemyWearsOneBubbleUntilItsFirstHit) {
    const auto bubbles = [this] {
        return std::ranges::count_if(core->allEff, [](auto& e) { return !!e.template As<EffEnemyShield>(); });
    };
    hero->BonusConfigCharacter.countIgnoreDamage = 1;
    const auto enemy = PlaceDummy<EnemySnake>({0, 3});
    // Called by hand on an enemy already placed, after the bonus is set; a single bubble must come
    // of it.
    enemy->Initialze();
    driver.Wait(0.3f);
    EXPECT_EQ(bubbles(), 1);
    enemy->DoGetHit(1);
    driver.Frame();
    EXPECT_EQ(bubbles(), 0);
}

}  // namespace
}  // namespace game
