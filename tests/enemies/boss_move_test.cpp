// The boss skills that move, hide, shield or split their boss, each played alone.
#include "battle/core/effects.h"
#include "enemies/actors/warnings.h"
#include "enemies/boss_skills/charge_skills.h"
#include "enemies/boss_skills/dash_skills.h"
#include "enemies/boss_skills/leap_skills.h"
#include "enemies/boss_skills/split_skills.h"
#include "enemies/boss_skills/state_skills.h"
#include "enemies/bosses/cave_bosses.h"
#include "enemies/bosses/desert_bosses.h"
#include "enemies/bosses/forest_bosses.h"
#include "enemies/bosses/rogue_bosses.h"
#include "enemies/bosses/small_rock.h"
#include "enemies/bosses/volcano_bosses.h"
#include "enemies/bullets/bouncing_bullets.h"
#include "enemies/bullets/ground_hazards.h"
#include "hero/bullets/bounce_box.h"
#include "support/bullet_range_test.h"

namespace game {
namespace {

// Two frames, for each wait and each arrival is rounded to one.
constexpr float kTolerance = 0.04f;
// No dash gets from here to the hero.
constexpr Vec2 kFarAway{40, 0};

// A test calls Start and then moves time on with RunTo, When or Finish, all of which count seconds
// from the frame in which the skill began. Starting again within one test replaces the boss and
// resets that clock.
class BossMoveTest : public BulletRangeTest {
protected:
    // An unbroken stretch of frames in which the boss went faster than it can walk.
    struct Rush {
        // Seconds since the last one, or since the skill started.
        float pause;
        // The sum of the steps of each frame, so a curved path would count in full.
        float length;
        // Stays 0 if the rush lasts a single frame, for it is read from the second step.
        float speed;
    };

    // A boss with only that skill, which has just started.
    template <class Boss, class Skill>
    Boss& Start(Vec2 offset) {
        // Otherwise the boss of an earlier Start in the same test would still be on the field and
        // be counted, hit or shown with the new one.
        if (boss) boss->Destroy();
        const Ref<Boss> owner = core->Spawn<Boss>(At(offset));
        boss = owner;
        boss->onEff = false;
        boss->Initialze();
        boss->time = 0;
        boss->allskills.clear();
        skill = &boss->AddSkill<Skill>("skill1", 100, {0, 10000});
        driver.Frame();
        Restart();
        return *owner;
    }

    void Restart() {
        // A negative time makes the skill due, so the next frame starts it. The clock is read
        // after that frame, and the shots are cleared before it, so that Fired returns only those
        // of this run.
        skill->time = -1;
        shots.clear();
        driver.Frame();
        started = now;
    }

    float Elapsed() const { return now - started; }
    // Takes a moment of the skill, not a duration: RunTo(2) followed by RunTo(3.5f) waits 1.5 s
    // the second time.
    void RunTo(float seconds) { driver.Wait(seconds - Elapsed()); }
    // Seconds from the skill's start.
    float When(const std::function<bool()>& happened) {
        // A condition that is not met within 30 s fails the test here, but the elapsed time is
        // still returned and the caller goes on.
        EXPECT_TRUE(driver.WaitUntil(30, happened));
        return Elapsed();
    }
    float Finish() {
        return When([this] { return !skill->IsRunning(); });
    }

    List<Rush> RushesToTheEnd(float walkingSpeed) {
        List<Rush> rushes;
        // Starts at one so that a boss that rushes in the very first frame still opens an entry,
        // with a pause of 0, as the sand boss does. The first pause therefore counts each idle
        // frame, and later ones count one frame fewer.
        int idleFrames = 1;
        // The limit keeps a skill that never ends from hanging the test.
        while (skill->IsRunning() && Elapsed() < 40) {
            const Vec2 before = boss->Position();
            driver.Frame();
            const float step = Distance(before, boss->Position());
            // Ordinary walking counts as standing still, so a pause may include steps towards the
            // hero. The caller passes a limit slightly above the walking speed to absorb rounding.
            if (step <= walkingSpeed * Time::kStep) {
                ++idleFrames;
                continue;
            }
            if (idleFrames > 0) rushes.push_back({(idleFrames - 1) * Time::kStep, 0, 0});
            idleFrames = 0;
            Rush& rush = rushes.back();
            // By the second step: the first may include the last one of the walk.
            if (rush.length > 0 && rush.speed == 0) rush.speed = step / Time::kStep;
            rush.length += step;
        }
        return rushes;
    }

    template <class T, class Entity>
    static List<Ref<T>> Among(const List<Ref<Entity>>& entities) {
        List<Ref<T>> found;
        for (const auto& entity : entities) {
            // Entities of other types give a null match and are left out; the rest keep their
            // order, so index 0 is the first in the list.
            if (const Ref<T> match = entity.template As<T>()) found.push_back(match);
        }
        return found;
    }
    template <class T>
    bool IsShown() const {
        return !Among<T>(core->allEff).empty();
    }
    // Gives what the boss really lost, after shields and the like: a hit of 100 on a boss that
    // halves damage returns 50.
    float LossFromHit(float damage) const {
        const float before = boss->hpCurr;
        boss->DoGetHit(damage);
        return before - boss->hpCurr;
    }

    template <class Boss, class Skill>
    void ExpectRushes(Vec2 offset, const List<Rush>& expected) {
        SCOPED_TRACE(TypeName<Skill>());
        Start<Boss, Skill>(offset);
        // Or it would shove the hero along.
        boss->node->Get<Collider>()->SetEnabled(false);
        const List<Rush> rushes = RushesToTheEnd(boss->GetSpeed() + 0.01f);
        // Has to be an assertion that stops here, since the loop indexes both lists together.
        ASSERT_EQ(rushes.Count(), expected.Count());
        for (int i = 0; i < rushes.Count(); ++i) {
            EXPECT_NEAR(rushes[i].pause, expected[i].pause, kTolerance) << i;
            EXPECT_NEAR(rushes[i].length, expected[i].length, 0.06) << i;
            EXPECT_NEAR(rushes[i].speed, expected[i].speed, 0.01) << i;
        }
        // A finished skill must hand the animation back.
        EXPECT_EQ(boss->animSkeleton->Animation(), "walk");
    }

    // Kills it so many seconds into the skill.
    template <class Boss, class Skill>
    void ExpectCleanDeath(float seconds) {
        SCOPED_TRACE(TypeName<Skill>());
        Start<Boss, Skill>({5, 0});
        RunTo(seconds);
        // Death is noticed in the frames that follow, and the wait leaves time for it to play out.
        // Afterwards no enemy may be counted, which includes the pieces a boss had split into.
        boss->hpCurr = 0;
        driver.Wait(4);
        EXPECT_EQ(core->levelSpawnMng->CountEnemy(), 0);
        EXPECT_TRUE(boss->IsDestroy());
        EXPECT_FALSE(IsShown<EffSmoke>());
        EXPECT_TRUE(Among<BulletEnemyCentipedeBs>(core->allBullet).empty());
        // Some skills hide the boss or switch off its collider. Dying halfway must undo that too,
        // or the next life of the same copy would begin invisible or untouchable.
        EXPECT_TRUE(boss->transLayer->IsActive());
        EXPECT_TRUE(boss->node->Get<Collider>()->IsEnabled());
        // Start would otherwise destroy this dead boss a second time. The items it dropped are
        // removed as well, so that one case does not litter the next.
        boss = nullptr;
        for (const auto& item : core->allItem) {
            item->Destroy();
        }
    }

    Ref<EnemyMiniBoss> boss;
    Ref<BaseSkillEnemy> skill;
    float started = 0;
};

TEST_F(BossMoveTest, EachDashHasItsWindUpLengthAndSpeed) {
    // Each entry is pause, length and speed. From 4 away the dash covers just the 4 units to the
    // hero, in 0.4 s; from far away the same family of dashes stops after its full 7.
    ExpectRushes<EnemyBossRockLava, SkillEnemyFastMove>({4, 0}, {{1, 4, 10}});
    ExpectRushes<EnemyBossRockLava, SkillEnemyFastMove1>(kFarAway, {{1, 7, 10}, {1, 7, 10}, {1, 7, 10}});
    ExpectRushes<EnemyBossRockLava2, SkillEnemyFastMove2>(kFarAway,
                                                          {{1, 7, 10}, {1, 7, 10}, {1, 7, 10}, {1, 7, 10}});
    ExpectRushes<EnemyBossGolbin, SkillEnemyFastMove3>(kFarAway, {{0.5f, 7, 15}, {1, 7, 15}});
    ExpectRushes<EnemyBossBee, SkillEnemyFastMove5>({9, 0}, {{1, 9, 10}});
    ExpectRushes<EnemyBossRockLava, SkillEnemyFastMove6>(kFarAway, {{0.5f, 7, 10}});
    ExpectRushes<EnemyBossElephan, SkillEnemyElephan1>(kFarAway, {{1, 5, 20}, {1, 5, 20}});
    ExpectRushes<EnemyBossMadMan, SkillFastMoveMadMan>(kFarAway, {{5.52f, 5, 12}});
    ExpectRushes<EnemyMiniBossBear, SkillEnemyBearMoveFast>(
        kFarAway, {{0.33f, 7, 15}, {1.31f, 7, 15}, {1.31f, 7, 15}, {1.31f, 7, 15}});
}

TEST_F(BossMoveTest, EachChargeAndLeapHasItsWindUpLengthAndSpeed) {
    ExpectRushes<EnemyBossScorpion2, SkillScorpionBs1>(kFarAway, {{0.3f, 7, 5}});
    ExpectRushes<EnemyBossCentipede2, SkillCentipedeBs1>(kFarAway,
                                                         {{0.5f, 7, 5}, {0.3f, 7, 5}, {0.3f, 7, 5}});
    ExpectRushes<EnemyBossSpider2, SkillSpiderBs1>({4, 0}, {{0.5f, 4, 2.5f}});
    ExpectRushes<EnemyBossSand2, SkillSandBs1>({4, 0}, {{0, 4, 4}});
    ExpectRushes<EnemyBossOpOp, SKillOpOp>({4, 0}, {{0.3f, 4, 8}});
    ExpectRushes<EnemyBossLizard, SKillLizard>({4, 0}, {{0.3f, 4, 8}});
    // The jump is two rushes. It starts 4 above the hero and rises 20, so the fall back down to
    // him measures 24.
    ExpectRushes<EnemyBossRock, SkillBossJump>({0, 4}, {{0.7f, 20, 60}, {1, 24, 60}});
}

TEST_F(BossMoveTest, AStunPausesADashButCostsTheBearItsSeries) {
    Start<EnemyBossRockLava, SkillEnemyFastMove1>(kFarAway);
    // Each of the three dashes takes 1 s of wind-up and 7 / 10 = 0.7 s of running, 1.7 s in all.
    // At 1.3 s the first is under way, and the stun of 2 s simply adds to the total.
    RunTo(1.3f);
    boss->DoGetHitStun(2, 1);
    EXPECT_NEAR(Finish(), 3 * 1.7 + 2, 0.06);

    Start<EnemyMiniBossBear, SkillEnemyBearMoveFast>(kFarAway);
    // The first dash begins at 0.33 s and needs 7 / 15 = 0.47 s, so the stun hits in the middle of
    // it and ends the whole skill.
    RunTo(0.5f);
    boss->DoGetHitStun(2, 1);
    EXPECT_FALSE(skill->IsRunning());
    EXPECT_EQ(skill->time, 1);
}

TEST_F(BossMoveTest, TrailsHaveTheirSpacingDamageAndLife) {
    Start<EnemyBossRockLava2, SkillEnemyFastMove2>(kFarAway);
    Finish();
    const List<Shot> pools = Fired<BulletEnemyChemical2>();
    // Four dashes of 0.7 s make 2.8 s of running, which gives about one puddle every 0.13 s. The
    // wind-ups leave none: the first puddle comes 0.12 s after the dash that begins at 1 s.
    EXPECT_EQ(pools.Count(), 21);
    EXPECT_NEAR(pools[0].seconds - started, 1.12, kTolerance);
    EXPECT_EQ(pools[0].damage, boss->atkCurr);
    EXPECT_EQ(pools[0].timeLife, 10);
    // The countdown to the next puddle carries over: a run cut short just before a puddle was due leaves the
    // next run's first one due within a frame or two of moving.
    Restart();
    When([this] { return !Fired<BulletEnemyChemical2>().empty(); });
    // Six frames after a puddle the next one is nearly due, and that is where the reset cuts the
    // run.
    RunTo(Elapsed() + 6 * Time::kStep);
    skill->ResetSkill();
    Restart();
    When([this] { return !Fired<BulletEnemyChemical2>().empty(); });
    // Only 0.04 s into the dash, against 0.12 s for a fresh boss, because the countdown was kept.
    EXPECT_NEAR(Fired<BulletEnemyChemical2>()[0].seconds - started, 1.04, kTolerance);

    Start<EnemyBossScorpion2, SkillScorpionBs1>(kFarAway);
    Finish();
    const List<Shot> drips = Fired<BulletEnemyChemical>();
    // Seven gaps of 0.92 come to 6.44, which fits within the charge of 7 units.
    ASSERT_EQ(drips.Count(), 8);
    EXPECT_NEAR(Distance(drips[0].position, drips[1].position), 0.92, 0.01);
    EXPECT_EQ(drips[0].damage, boss->atkCurr / 2);
    EXPECT_EQ(drips[0].timeLife, 3);

    Start<EnemyBossSand2, SkillSandBs1>(kFarAway);
    RunTo(1);
    const List<Shot> sand = Fired<BulletEnemySand>();
    ASSERT_EQ(sand.Count(), 5);
    EXPECT_EQ(sand[0].size, 0.4f);
    EXPECT_EQ(sand[0].timeLife, 3);
}

TEST_F(BossMoveTest, TouchingTheHeroEndsACharge) {
    const auto& centipede = Start<EnemyBossCentipede2, SkillCentipedeBs1>({3, 0});
    // Reaching the hero's centre would take 0.5 s of wind-up and 3 / 5 = 0.6 s of running. Ending
    // before 1.1 s shows that contact stopped it, and that the two further charges of the series
    // were dropped.
    EXPECT_LT(Finish(), 1.1f);
    EXPECT_FALSE(centipede.mFxBui->IsActive());
}

TEST_F(BossMoveTest, TheSandBossDivesOnTouchAndComesUpWhereTheHeroStoodHalfASecondBefore) {
    const auto& sand = Start<EnemyBossSand2, SkillSandBs1>({5, 0});
    const Vec2 aimedAt = hero->Position();
    const float dived = When([&] { return !sand.canTarget; });
    // It dives on contact, so it is still short of the point it was heading for.
    EXPECT_GT(Distance(sand.Position(), aimedAt), 0.5f);
    EXPECT_FALSE(sand.mCollider->IsEnabled());

    // The hero moves twice: before the warning appears, and again once it is shown. The boss comes
    // up at the first place, 0.5 s after the warning, so the spot is fixed when the warning
    // appears.
    hero->SetPosition({10, 10});
    EXPECT_NEAR(When([this] { return IsShown<EffWaring>(); }) - dived, 2.3, kTolerance);
    hero->SetPosition({15, 10});
    EXPECT_NEAR(When([&] { return sand.canTarget; }) - dived, 2.8, kTolerance);
    EXPECT_EQ(sand.Position(), Vec2(10, 10));
    EXPECT_TRUE(sand.mCollider->IsEnabled());
    EXPECT_NEAR(Finish() - dived, 2.8 + 0.7, kTolerance);
}

TEST_F(BossMoveTest, RenkDashesThriceAndThenTunnels) {
    const Vec2 aimedAt = hero->Position();
    Start<EnemyBossRenk, SkillEnemyFastMove4>({12, 0});
    RunTo(2);
    // Started 12 away, the first dash covers 7 and leaves 5.
    EXPECT_NEAR(boss->Position().x - aimedAt.x, 5, 0.01);
    // The second wind-up has already begun at 1.7 s, so this move comes too late for it and the
    // boss still runs to the old place. Only the third dash goes to the new one, 4 further up.
    hero->SetPosition(aimedAt + Vec2{0, 4});
    RunTo(3.5f);
    EXPECT_LT(Distance(boss->Position(), aimedAt), 0.01f);
    hero->SetPosition(aimedAt + Vec2{0, 30});

    const float dugIn = When([this] { return !boss->canTarget; });
    // Each dash is 1 s of wind-up plus its length at 10 a second: 7, then 5, then 4 units.
    EXPECT_NEAR(dugIn, 1.7 + 1.5 + 1.4, 0.06);
    EXPECT_NEAR(When([this] { return !boss->body->IsSimulated(); }) - dugIn, 1.5, kTolerance);
    EXPECT_NEAR(When([this] { return boss->canTarget; }) - dugIn, 3 + 1.4, kTolerance);
    // The third dash ended at 4, and the tunnel brings it 7 closer to the hero, who now stands at
    // 30.
    EXPECT_NEAR(boss->Position().y - aimedAt.y, 4 + 7, 0.02);
    EXPECT_TRUE(boss->body->IsSimulated());
    EXPECT_NEAR(Finish() - dugIn, 4.4 + 1.5, kTolerance);
}

TEST_F(BossMoveTest, ALeapHurtsByTheHerosHealthAndDoesNotFollow) {
    const Vec2 aimedAt = hero->Position();
    Start<EnemyBossOpOp, SKillOpOp>({4, 0});
    // The attack is replaced for the length of the leap and has to be back at the value from the
    // data once it ends.
    EXPECT_FLOAT_EQ(boss->atkCurr, 0.3f * hero->GetHp());
    EXPECT_EQ(Among<EffWaring>(core->allEff)[0]->Position(), aimedAt);
    // The mark was placed at the start, so stepping aside now must not change the landing.
    hero->SetPosition(At({0, 5}));
    Finish();
    EXPECT_LT(Distance(boss->Position(), aimedAt), 0.01f);
    EXPECT_EQ(boss->atkCurr, boss->dataCharacter->atk);
}

TEST_F(BossMoveTest, TheLizardsLandingSpraysFourWays) {
    Start<EnemyBossLizard, SKillLizard>({4, 0});
    EXPECT_EQ(boss->atkCurr, boss->dataCharacter->atk);
    hero->SetPosition(At({0, 5}));
    Finish();
    const List<Shot> flames = Fired<BulletEnemyFreeFire>();
    ASSERT_EQ(flames.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Turned back by its own quarter turn, each flame must lie between 0 and 44 degrees. Flame
        // 0 may thus fly at 90 to 134 degrees, and flame 1 at 180 to 224.
        EXPECT_NEAR(AngleOf(Rotated(flames[i].direct, -90.f * (i + 1))), 22, 22.01) << i;
        EXPECT_FLOAT_EQ(flames[i].damage, 0.1f * hero->GetHp());
        EXPECT_EQ(flames[i].size, 2);
        EXPECT_TRUE(flames[i].bullet->ignoreArmor);
    }
}

TEST_F(BossMoveTest, TheRockFallsWhereTheHeroStandsAfterItsHangAndEndsOnlyItsOwnMark) {
    Start<EnemyBossRock, SkillBossJump>({4, 0});
    RunTo(1.9f);
    hero->SetPosition({-3, -2});
    // The sum of 0.7 s of wind-up, 20 / 60 = 0.33 s of rising and 1 s of hanging. The target is
    // taken then, so the hero's move at 1.9 s counts and the one after the warning does not.
    EXPECT_NEAR(When([this] { return IsShown<EffWaring>(); }), 2.05, kTolerance);
    hero->SetPosition({5, 5});

    When([this] { return !IsShown<EffWaring>(); });
    ASSERT_TRUE(skill->IsRunning());
    // Places a mark that belongs to someone else after the boss's own has ended but before the
    // skill has. The end of the skill must leave it alone.
    core->Take<EffWaring>()->DoWaring({0, 0});
    Finish();
    EXPECT_EQ(boss->Position(), Vec2(-3, -2));
    driver.Wait(0.1f);
    EXPECT_TRUE(IsShown<EffWaring>());
}

TEST_F(BossMoveTest, UmbooCrashesDownFiveTimes) {
    Start<EnemyBossUmboo, SkillEnemyUmboo1>({0, 3});
    boss->node->Get<Collider>()->SetEnabled(false);
    const List<Rush> rushes = RushesToTheEnd(5);
    // Two rushes for each of the five crashes. Index 2 is the first move of the second round and
    // index 3 its crash.
    ASSERT_EQ(rushes.Count(), 10);
    EXPECT_NEAR(rushes[2].pause, 2 + 1, kTolerance);
    EXPECT_NEAR(rushes[2].speed, 20, 0.01);
    EXPECT_NEAR(rushes[3].pause, 0.3, kTolerance);
    EXPECT_NEAR(rushes[3].length, 15, 0.01);
    EXPECT_NEAR(rushes[3].speed, 30, 0.01);
}

TEST_F(BossMoveTest, TheLavaBossFlowsUntargetableAndLeavesPoison) {
    Start<EnemyBossLava, SkillBossLava1>(kFarAway);
    const float x = boss->Position().x;
    EXPECT_FALSE(boss->canTarget);
    EXPECT_FLOAT_EQ(boss->atkCurr, 0.1f * hero->GetHp());
    RunTo(2);
    EXPECT_EQ(boss->animSkeleton->Animation(), "walk1");

    EXPECT_NEAR(Finish(), 5.72, 0.06);
    // Distance divided by walking speed gives the seconds an ordinary walk would need: 16, covered
    // here in less than 6.
    EXPECT_NEAR((x - boss->Position().x) / boss->GetSpeed(), 4 * 4, 0.2);
    EXPECT_EQ(Fired<BulletEnemyChemical2>().Count(), 6);
    EXPECT_TRUE(boss->canTarget);
    EXPECT_EQ(boss->atkCurr, boss->dataCharacter->atk);
    EXPECT_EQ(boss->animSkeleton->Animation(), "walk");
}

TEST_F(BossMoveTest, TimedStatesLastFiveSecondsOfWalking) {
    const auto& elephant = Start<EnemyBossElephan, EnemySkillShield>(kFarAway);
    // These skills end at once and leave a state behind, so the state itself is timed instead of
    // the skill.
    EXPECT_FALSE(skill->IsRunning());
    EXPECT_EQ(LossFromHit(100), 50);
    EXPECT_NEAR(When([&] { return !elephant.effShield->IsActive(); }), 5, kTolerance);
    EXPECT_EQ(LossFromHit(100), 100);

    const auto& goblin = Start<EnemyBossGolbin, SkillShieldDamage>(kFarAway);
    EXPECT_EQ(LossFromHit(100), 70);
    // The dash takes 0.5 s of wind-up and 7 / 10 = 0.7 s of running. The shield lasts those 1.2 s
    // longer, since its countdown stands still while another skill runs.
    boss->AddSkill<SkillEnemyFastMove6>("dash", 100, {0, 99}).ActiveSkill();
    EXPECT_NEAR(When([&] { return !goblin.shieldDamage; }), 5 + 1.2, kTolerance);

    Start<EnemyBossLizard, SkillBossLizardFastMove>(kFarAway);
    EXPECT_EQ(boss->speedIncre, 3);
    EXPECT_TRUE(IsShown<EffSmoke>());
    EXPECT_NEAR(When([this] { return boss->speedIncre == 0; }), 5, kTolerance);

    const auto& lizard = Start<EnemyBossLizard, SkillBossVisiable>(kFarAway);
    EXPECT_NEAR(When([&] { return lizard.visible; }), 5, kTolerance);
}

TEST_F(BossMoveTest, TheMadManHealsBeyondHisMaximumAndKeepsHisPace) {
    Start<EnemyBossMadMan, SKillAutoHeal>(kFarAway);
    // A boss fresh from Start has full health, so the gain shows that healing is not capped at
    // hpInit.
    EXPECT_EQ(boss->hpCurr, 1.25f * boss->hpInit);

    Start<EnemyBossMadMan, SkillFastMoveMadMan>(kFarAway);
    EXPECT_EQ(boss->speedIncre, 1.5f);
    Finish();
    // The lizard's speedIncre falls back to 0 after its run, while his stays at 1.
    EXPECT_EQ(boss->speedIncre, 1);
}

TEST_F(BossMoveTest, TheRockRoamsAsTwentyInvulnerableRocks) {
    Start<EnemyBossRock, SkillBossSpawn>({2, 3});
    const float hp = boss->hpCurr;
    // The rocks are looked up one frame after the skill's start.
    driver.Frame();
    const auto rocks = Among<EnemyBossSmallRock>(core->allCharacter);
    ASSERT_EQ(rocks.Count(), 20);
    EXPECT_FALSE(boss->canTarget);
    EXPECT_FALSE(boss->IsDestroy());
    rocks[0]->DoGetHit(1e6f);
    // Each rock carries a twentieth of the boss's health, and even a huge hit takes nothing from
    // it.
    EXPECT_EQ(rocks[0]->hpCurr, hp / 20);
    EXPECT_EQ(rocks[0]->atkCurr, boss->atkCurr);

    RunTo(14.9f);
    for (const auto& rock : rocks) {
        EXPECT_LT(Distance(rock->Position(), Inside(BounceBox(), rock->Position())), 0.2f);
    }
    EXPECT_NEAR(Finish(), 15.32, kTolerance);
    // The boss has to reappear where the rocks met, so at least one of them must be next to it.
    EXPECT_TRUE(std::ranges::any_of(
        rocks, [this](const auto& rock) { return Distance(rock->Position(), boss->Position()) < 0.21f; }));
    driver.Frame();
    // The rocks have left the count and only the boss remains, with the health it had before it
    // split.
    EXPECT_EQ(core->levelSpawnMng->CountEnemy(), 1);
    EXPECT_TRUE(boss->IsActive() && boss->canTarget);
    EXPECT_EQ(boss->hpCurr, hp);

    // The same rocks bounce again, though they last rolled to their meeting.
    Restart();
    RunTo(3);
    const Vec2 before = rocks[0]->Position();
    driver.Wait(0.2f);
    // Accepts 0.2 to 0.6 units in 0.2 s, which leaves room for a bounce that shortens the straight
    // distance but fails a rock that lies still.
    EXPECT_NEAR(Distance(before, rocks[0]->Position()), 0.4, 0.2);
}

TEST_F(BossMoveTest, TheCentipedeReformsWhereTheHeroStoodAfterFourteenSeconds) {
    const auto& centipede = Start<EnemyBossCentipede2, SkillCentipedeBs2>({2, 3});
    EXPECT_FALSE(centipede.canTarget || centipede.mCollider->IsEnabled() || centipede.transLayer->IsActive());
    RunTo(13.9f);
    const List<Shot> segments = Fired<BulletEnemyCentipedeBs>();
    ASSERT_EQ(segments.Count(), 7);
    EXPECT_NEAR(segments[0].seconds - started, 0.083, 0.01);
    EXPECT_FLOAT_EQ(segments[0].damage, 0.9f * centipede.atkCurr);

    // The hero stands here only from 13.9 to 14.1 s. Reforming at this point shows that his
    // position is read at about 14 s, half a second before the skill ends.
    hero->SetPosition({1, 1});
    RunTo(14.1f);
    hero->SetPosition({-2, -2});
    EXPECT_NEAR(Finish(), 14.5, kTolerance);
    EXPECT_EQ(centipede.Position(), Vec2(1, 1));
    EXPECT_LT(Distance(segments[0].bullet->Position(), {2.08f, 1.462f}), 0.001f);
    EXPECT_TRUE(centipede.canTarget && centipede.mCollider->IsEnabled() && centipede.transLayer->IsActive());
    EXPECT_TRUE(centipede.mFxSplist->IsActive());
    EXPECT_TRUE(Among<BulletEnemyCentipedeBs>(core->allBullet).empty());
}

TEST_F(BossMoveTest, ADeathInMidSkillLeavesNothingBehind) {
    ExpectCleanDeath<EnemyBossRock, SkillBossSpawn>(0);
    // Two seconds in, the rocks are roaming, whereas at 0 the skill has only just begun. In the
    // same way the sand boss is underground at 2 s, having reached the hero 5 units away in under
    // 1.25 s, and the lava rock at 0.5 s is still winding up.
    ExpectCleanDeath<EnemyBossRock, SkillBossSpawn>(2);
    ExpectCleanDeath<EnemyBossCentipede2, SkillCentipedeBs2>(2);
    ExpectCleanDeath<EnemyBossSand2, SkillSandBs1>(2);
    ExpectCleanDeath<EnemyBossRockLava, SkillEnemyFastMove1>(0.5f);
    ExpectCleanDeath<EnemyBossLizard, SkillBossLizardFastMove>(0.5f);
}

}  // namespace
}  // namespace game
