// The rules of the active skills and of what they leave on the field.

#include "enemies/actors/plain_enemies.h"
#include "engine/render/camera.h"
#include "hero/bullets/area_bullets.h"
#include "hero/bullets/blasts.h"
#include "hero/bullets/bullet_reflect.h"
#include "hero/bullets/contact_bullets.h"
#include "hero/bullets/lightning_bullets.h"
#include "hero/bullets/lobbed_bullets.h"
#include "hero/bullets/slow_bullets.h"
#include "hero/skills/base_skill.h"
#include "hero/skills/bouncing_skills.h"
#include "hero/skills/robot_skills.h"
#include "support/arena_test.h"

namespace game {
namespace {

// Fixture for skill and bullet tests. The hero cannot die here, so the tests may run for many
// seconds with enemies beside it, and the helpers count in frames of a sixtieth of a second.
class Skills : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        EnterArena();
        Do("immortal on");
    }

    // Levels count from zero, so level 1 is the second row of a skill's table. The skill starts
    // working with the next frame.
    Ref<BaseSkill> Learn(TypeSkill type, int level = 0) {
        hero->LevelUpActiveSkill(type, level);
        return hero->GetSkillActive(type);
    }
    // The skill's first attack, and no other.
    void AttackOnce(TypeSkill type, int level = 0) {
        // One frame is enough for the first attack to begin. Removing the skill then stops further
        // attacks, while the bullets already out go on by themselves.
        const auto skill = Learn(type, level);
        Frames(1);
        hero->allSkillsCurr.Remove(skill);
    }
    // Two frames pass before this returns; a test that counts frames has to place its enemies
    // first or allow for them.
    Ref<BaseEnemy> Dummy(Vec2 offset) {
        const auto enemy = PlaceDummy<EnemySnake>(offset);
        Frames(2);
        return enemy;
    }
    // Spawns an area without the skill that would normally lay it. Scale and damage are set before
    // Initlize, so they are in place when it runs.
    template <class Area>
    Ref<Area> Lay(Vec2 offset, float scale) {
        const auto area = core->Spawn<Area>(hero->Position() + offset);
        area->node->SetScale(scale);
        area->damage = 10;
        area->Initlize();
        return area;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            driver.Frame();
        }
    }
    static float Lost(const Ref<BaseEnemy>& enemy) { return kDummyHp - enemy->hpCurr; }
    // How far the skill's first bomb slides in ten frames, once it is under way.
    template <class Mine>
    float SlideOfTenFrames(TypeSkill type, int level) {
        // The skill is gone after its first attack, so no later bomb can mix with the one that is
        // measured. The distance is taken from the hero, which must stand still meanwhile.
        AttackOnce(type, level);
        Frames(3);
        const auto bomb = FindAll<Mine>().at(0);
        const float before = Distance(bomb->Position(), hero->Position());
        Frames(10);
        return Distance(bomb->Position(), hero->Position()) - before;
    }
};

// At scale 2 the puddle reaches 2 units, so 1.9 lies inside and 2.5 outside. After 73 frames,
// about 1.2 seconds, the enemy has taken the entry and the ticks at half a second and a second, 30
// in all. The skill's total books only the first 10.
TEST_F(Skills, APuddleTicksTwiceASecondWithinItsRadiusAndCountsOnlyTheEntry) {
    const auto inside = Dummy({3, 1.9f});
    const auto outside = Dummy({3, -2.5f});
    Lay<BulletChemical>({3, 0}, 2);
    Frames(3);
    EXPECT_EQ(Lost(inside), 10);
    Frames(70);
    EXPECT_EQ(Lost(inside), 30);
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.SkillChemicalBucket, 10);
}

TEST_F(Skills, AFistShovesAwayFromTheHeroAndFeedsTheMainWeaponsTotal) {
    const auto enemy = Dummy({2, 0});
    // The fist lies beyond the enemy as seen from the hero. A shove away from the fist's own
    // centre would send the enemy back towards the hero, so passing 2.7 proves the direction.
    Lay<BulletBallKnockBack>({2.2f, 0}, 1);
    Frames(20);
    EXPECT_GT(enemy->Position().x - hero->Position().x, 2.7f);
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.mainWeapon, 20) << "the contact and the first tick";
}

TEST_F(Skills, ATrapSlowsAllTheTimeAndBitesTwiceASecond) {
    const auto enemy = Dummy({3, 0});
    // The life is set after Initlize has run and still counts. At 1.2 seconds the trap is there
    // after 50 frames and gone after 100, having bitten on contact, at half a second and at one
    // second.
    Lay<BulletTrap>({3, 0}, 1)->timeLife = 1.2f;
    Frames(50);
    EXPECT_TRUE(enemy->IsContainEffHit(TypeEffect::Slow));
    Frames(50);
    EXPECT_FALSE(enemy->IsContainEffHit(TypeEffect::Slow));
    EXPECT_EQ(CoreGame::PerkDamakgeInfo.SkillSlow, 30);
}

// In 65 frames, a little over a second, patches fall at about 0, 0.3, 0.6 and 0.9 seconds. They
// take over the trail's damage but land where the hero stands, not where the trail was laid.
TEST_F(Skills, TheFireTrailDropsAPatchEveryThreeTenthsOfASecond) {
    Lay<BulletTrailFire>({3, 0}, 1);
    Frames(65);
    const auto fires = FindAll<BulletFire>();
    ASSERT_EQ(fires.Count(), 4);
    EXPECT_EQ(fires[0]->damage, 10);
    EXPECT_EQ(fires[0]->Position(), hero->Position());
}

TEST_F(Skills, ABombIsHarmlessUntilItHasRestedAndThenMakesOneBlast) {
    AttackOnce(TypeSkill::SkillBomb);
    // At 2 units a second the slide of 1.7 takes 0.85 seconds, or 51 frames, so both bombs are at
    // rest now. They lie on opposite sides of the hero, hence the 3.4 between them.
    Frames(55);
    const auto bombs = FindAll<BulletBomb>();
    ASSERT_EQ(bombs.Count(), 2);
    const Vec2 offset = bombs[0]->Position() - hero->Position();
    EXPECT_NEAR(Length(offset), 1.7f, 0.01f);
    EXPECT_NEAR(Distance(bombs[0]->Position(), bombs[1]->Position()), 3.4f, 0.02f);

    // Both enemies stand at the first bomb only, which leaves the second without a target until
    // its time runs out.
    const auto left = Dummy(offset - Vec2{0.3f, 0});
    const auto right = Dummy(offset + Vec2{0.3f, 0});
    Frames(15);
    EXPECT_EQ(Lost(left) + Lost(right), 0);
    Frames(15);
    EXPECT_EQ(FindAll<BulletExplosion>().Count(), 1);
    EXPECT_NEAR(Lost(left) + Lost(right), 3 * bombs[0]->damage, 3) << "the blast on both, the bomb on one";

    // About a second and a half has passed since the throw, so this wait carries the second bomb
    // just over its six seconds while its blast can still be seen.
    Do("wait 4.7");
    EXPECT_TRUE(FindAll<BulletBomb>().empty());
    EXPECT_EQ(FindAll<BulletExplosion>().Count(), 1) << "the other goes off after six seconds";
}

TEST_F(Skills, PlainBombsSlideByTheFrameTimeAndEvolvedOnesByThePhysicsStep) {
    // A frame of the fast clock lasts two physics steps.
    Time::SetScale(2);
    // Ten frames at double speed last a third of a second, which at 2 units a second makes 0.6667.
    // Moving by a fixed step instead would halve it.
    EXPECT_NEAR(SlideOfTenFrames<BulletBomb>(TypeSkill::SkillBomb, 0), 0.6667f, 1e-3f) << "2 a second";
    EXPECT_NEAR(SlideOfTenFrames<BulletBombStun>(TypeSkill::SkillBombStun, 5), 0.1667f, 1e-3f);
    EXPECT_NEAR(SlideOfTenFrames<BulletBombNuclear>(TypeSkill::SkillNuclear, 5), 0.1667f, 1e-3f);
}

TEST_F(Skills, TheBombNeverAwakensButItsEvolutionReplacesItAndStuns) {
    const auto bomb = Learn(TypeSkill::SkillBomb, 5);
    // Level 5 was asked for, but the plain bomb stops at 4.
    EXPECT_EQ(bomb->level, 4);
    Learn(TypeSkill::SkillElectric, 4);
    const auto enemy = Dummy({0, 2});
    // Lets the plain bombs go off, so that they cannot be taken for the evolved ones.
    Do("wait 7");
    AttackOnce(TypeSkill::SkillBombStun, 5);
    // AttackOnce removes the evolved skill itself, so an empty list means that the bomb and the
    // lightning it was made from are both gone, and the lightning's bolts with them.
    EXPECT_TRUE(hero->allSkillsCurr.empty());
    EXPECT_TRUE(FindAll<BulletElectric>().empty());
    EXPECT_EQ(FindAll<BulletBombStun>().Count(), 5);
    EXPECT_TRUE(driver.WaitUntil(2.5f, [&] { return enemy->IsContainEffHit(TypeEffect::Stun); }));
}

TEST_F(Skills, AGrenadeThatHitsOnItsWayDoesNotBurstAgain) {
    const auto enemy = Dummy({1.5f, 0});
    AttackOnce(TypeSkill::SkillBombExplosion);
    // Read at once, while the grenade is still in flight; after the wait there may be none to ask.
    const float damage = FindAll<BulletBombExplosion>()[0]->damage;
    Do("wait 2");
    EXPECT_FLOAT_EQ(CoreGame::PerkDamakgeInfo.SkillBombExplosion, damage);
    // The enemy loses the damage twice, though the skill's total above books it once. A further
    // burst would exceed the tolerance, which is there for rounding.
    EXPECT_NEAR(Lost(enemy), 2 * damage, 2);
}

// The far enemy gives a direction, straight up at 90 degrees, without being in reach. The second
// boulder leaves 25 degrees beside it. The second volley repeats the checks with bullets that may
// have been used before and must not carry over old state.
TEST_F(Skills, BouldersFanOutLandAndRollOnAlsoWhenReused) {
    Dummy({0, 20});
    for (int volley = 0; volley < 2; ++volley) {
        AttackOnce(TypeSkill::SkillCatapul, 2);
        const auto boulders = FindAll<BulletCatapul>();
        ASSERT_EQ(boulders.Count(), 2);
        const float angles[] = {AngleOf(boulders[0]->direct), AngleOf(boulders[1]->direct)};
        // Taken as smallest and largest, since the order in which the boulders are found does not
        // matter.
        EXPECT_NEAR(std::ranges::min(angles), 65, 0.1f);
        EXPECT_NEAR(std::ranges::max(angles), 90, 0.1f);
        ASSERT_TRUE(driver.WaitUntil(3, [this] { return core->allBullet.empty(); }));
        // A finished boulder keeps its last position, so the end of its path can still be read
        // after it has left the field.
        EXPECT_NEAR(Distance(boulders[0]->Position(), hero->Position()), 5.9f, 0.15f) << "2 + 1.3 s x 3";
    }
}

TEST_F(Skills, EachSkillReadsItsLevelsRowAndThePassivesScaleIt) {
    BonusPasstive& passives = hero->BonusPasstive;
    passives.mBonusAtk = 0.1f;
    passives.mBonusSpeedAtk = 0.25f;
    passives.mBounsTimeLifeSkill = 0.5f;
    passives.mBonusSizeSkill = 0.2f;
    passives.mBonusSpeedBullet = 0.5f;
    // The second row of each, scaled; -1 where the row sets nothing that is seen.
    const struct {
        TypeSkill skill;
        float coolDown, factor, size, speed, life;
        int count;
    } cases[] = {
        {TypeSkill::SkillBomb, 3.375f, 2.05f, 1.2f, 3, 9, 3},
        {TypeSkill::SkillThrowWeapon, 1.95f, 1.66f, 0.12f, 0.12f, 1.8f, 3},
        {TypeSkill::SkillDeathSaw, 4.125f, 1.1f, 0.9f, 5.7f, 4.5f, 3},
        {TypeSkill::SkillThrowCard, 1.8f, 1.35f, 1.08f, 0.21f, 1.35f, 3},
        {TypeSkill::SkillReflectScreen, 0.75f, 2.96f, 1.32f, 8.625f, -1, -1},
        {TypeSkill::SkillBombExplosion, 2.4f, 2.2f, 1.518f, 1.65f, -1, -1},
        {TypeSkill::SkillElectric, -1, 0.58f, 2.16f, -1, 1.5f, 2},
        {TypeSkill::SkillSlow, 3.75f, 0.62f, 0.96f, 3.75f, 3, 3},
        {TypeSkill::SkillSoundWave, 2.7f, 1.53f, 2.76f, 1.95f, -1, -1},
        {TypeSkill::SkillStoneFromSky, 3, 2.62f, 1.794f, 1.05f, -1, -1},
        {TypeSkill::SkillChemicalBucket, 4.5f, 1.1f, 0.96f, 0.9f, -1, 3},
        {TypeSkill::SkillReflectLimit, 3.375f, 1.475f, 1.2f, 10.5f, -1, 2},
        {TypeSkill::SkillCatapul, 2.25f, 2.62f, 1.518f, 1.35f, 1.95f, 1},
        {TypeSkill::SkillLineWeapon, -1, 2.7f, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        const auto skill = Learn(c.skill, 1);
        // Skips the entries of -1, so one table can serve skills that use different fields.
        const auto expect = [&](float actual, float expected, const char* what) {
            if (expected >= 0) {
                EXPECT_NEAR(actual, expected, 1e-4f) << EnumName(c.skill) << " " << what;
            }
        };
        expect(skill->timeDelaySkill, c.coolDown, "cool-down");
        expect(skill->atkBounus, c.factor, "damage factor");
        expect(skill->sizeSkillActive, c.size, "size");
        expect(skill->speedSkillActive, c.speed, "speed");
        expect(skill->timeLifeActiveSkill, c.life, "life");
        expect(float(skill->countBullet), float(c.count), "count");
    }
}

// Each application has to start from the row's value. The meteor's 0.7 x 1.5 = 1.05 must stay so
// after ten rounds, where scaling the scaled value would multiply it by more than fifty.
TEST_F(Skills, PassivesScaleFromTheBaseValueHoweverOftenTheyAreApplied) {
    const auto meteor = Learn(TypeSkill::SkillStoneFromSky);
    const auto catapult = Learn(TypeSkill::SkillCatapul);
    const auto wave = Learn(TypeSkill::SkillSoundWave);
    hero->BonusPasstive.mBonusSpeedBullet = hero->BonusPasstive.mBonusTimeEff = 0.5f;
    for (int i = 0; i < 10; ++i) {
        for (const auto& skill : hero->allSkillsCurr) {
            skill->AdapterPassivePlayer();
        }
    }
    EXPECT_FLOAT_EQ(meteor->speedSkillActive, 1.05f);
    EXPECT_FLOAT_EQ(catapult->speedSkillActive, 1.35f);
    // The wave's slow is worked out as 0.8 x (1 + 0.05 x 1.5) = 0.86, the share of speed an enemy
    // keeps.
    const auto enemy = Dummy({1.5f, 0});
    EXPECT_TRUE(driver.WaitUntil(0.5f, [&] { return enemy->IsContainEffHit(TypeEffect::Slow); }));
    // What the row leaves of the speed, 1 - 0.2, raised by the template's 0.05 and the passive's half of it.
    EXPECT_FLOAT_EQ(FindAll<BulletWave>().at(0)->percentSlow, 0.86f);
}

TEST_F(Skills, ABurstOfCardsStartsAFrameAfterTheFirstAttackAndATenthOfASecondAfterLaterOnes) {
    Dummy({0, 4});
    // Taken after the enemy is placed, so the two frames of Dummy do not count towards the timing.
    const int64_t learnt = Time::Frame();
    Learn(TypeSkill::SkillThrowCard);
    const auto cards = [this] { return FindAll<BulletCard>().Count(); };
    Frames(1);
    EXPECT_EQ(cards(), 0);
    Frames(1);
    EXPECT_EQ(cards(), 1);
    Frames(4);
    EXPECT_EQ(cards(), 1);
    Frames(4);
    EXPECT_EQ(cards(), 2) << "0.1 s apart";

    // The first burst has to be gone completely, otherwise the loop below would end at once on one
    // of its cards.
    ASSERT_TRUE(driver.WaitUntil(2, [&] { return cards() == 0; }));
    // The limit of 200 frames ends the loop when no second burst comes; the comparison after it
    // then fails.
    while (cards() == 0 && Time::Frame() - learnt < 200) {
        Frames(1);
    }
    // The second attack after 2.4 s of cool-down and a frame of rounding; then the rate's 0.1 s once more,
    // where a fresh burst would shoot in the next frame.
    EXPECT_NEAR(Time::Frame() - learnt, 1 + 146 + 7, 1);
}

// At the first level the saws are out after one second, gone after four and back after six. Once
// awakened, six of them must be seen at every one of eight checks, without a gap and without
// doubling.
TEST_F(Skills, SawsRestBetweenCoolDownsUntilTheyAreAwakened) {
    Learn(TypeSkill::SkillDeathSaw);
    Do("wait 1");
    EXPECT_EQ(FindAll<BulletKnockBack>().Count(), 2);
    Do("wait 3");
    EXPECT_EQ(FindAll<BulletKnockBack>().Count(), 0);
    Do("wait 2");
    EXPECT_EQ(FindAll<BulletKnockBack>().Count(), 2);
    Learn(TypeSkill::SkillDeathSaw, 5);
    for (int second = 0; second < 8; ++second) {
        Do("wait 1");
        EXPECT_EQ(FindAll<BulletKnockBack>().Count(), 6);
    }
    // The saws are not listed singly, and eight seconds of cool-downs have not piled up further
    // sets.
    EXPECT_EQ(core->allBullet.Count(), 1);
}

// A closer enemy does not draw the bolt away from the one it holds. Only when that one is moved
// from 1.9 to 4 units does the bolt choose again, and then it takes the closer one.
TEST_F(Skills, ABoltHoldsItsEnemyUntilThatLeavesTheBallsReach) {
    const auto first = Dummy({0, 1.9f});
    Learn(TypeSkill::SkillElectric);
    Frames(2);
    const auto nearer = Dummy({0, 1});
    Frames(5);
    const auto bolt = FindAll<BulletElectric>()[0];
    EXPECT_EQ(bolt->Target.Get(), first.Get());
    EXPECT_EQ(Lost(nearer), 0);
    first->SetPosition(hero->Position() + Vec2{0, 4});
    Frames(2);
    EXPECT_EQ(bolt->Target.Get(), nearer.Get());
}

// Four balls with three bolts each give twelve, found ball by ball, so ball 1 owns the bolts 3 to
// 5. With four enemies in reach the one at distance 1 must be left out.
TEST_F(Skills, EachBallTiesItsBoltsToDistinctEnemiesTheNearestFirst) {
    const List<Ref<BaseEnemy>> byDistance{Dummy({0.4f, 0}), Dummy({0, 0.6f}), Dummy({-0.8f, 0}),
                                          Dummy({0, -1})};
    Learn(TypeSkill::SkillElectric, 5);
    Frames(2);
    const auto bolts = FindAll<BulletElectric>();
    ASSERT_EQ(bolts.Count(), 12);
    for (int ball = 0; ball < 4; ++ball) {
        List<BaseEnemy*> held;
        for (int bolt = 0; bolt < 3; ++bolt) {
            held.push_back(bolts[ball * 3 + bolt]->Target.Get());
        }
        // Which bolt holds which enemy is open, so both lists are sorted by address and compared
        // as sets. An enemy held twice would still make them differ.
        std::ranges::sort(held);
        List<BaseEnemy*> nearest{byDistance[0].Get(), byDistance[1].Get(), byDistance[2].Get()};
        std::ranges::sort(nearest);
        EXPECT_EQ(held, nearest) << "ball " << ball;
    }
}

// The size passive of 0.3 widens the range as well, so 4.8 x 1.3 gives 6.24 for the first two
// robots. Damage is the row's factor times the hero's attack, 1.32 x 30 = 39.6 for the first.
TEST_F(Skills, EachRobotFeedsItsLauncherFromItsOwnRowsAndThePassives) {
    hero->BonusPasstive.mBonusSizeSkill = 0.3f;
    const struct {
        TypeSkill robot;
        int level, missiles;
        float factor, range, reload;
    } cases[] = {
        {TypeSkill::SkillRobotAutoAmin01, 2, 5, 1.32f, 6.24f, 2.5f},
        {TypeSkill::SkillRobotAutoAmin02, 2, 3, 2.88f, 6.24f, 2.5f},
        // Whatever its level, the union takes the awakened angel's row.
        {TypeSkill::SkillRobotAutoAmin03, 0, 14, 3.4f, 7.15f, 2},
    };
    for (const auto& c : cases) {
        const auto launcher = Learn(c.robot, c.level)->node->GetInChildren<WeaponMissibleHoming>();
        // Stops here when the robot carries no launcher, because the checks below go through the
        // pointer.
        ASSERT_TRUE(launcher) << EnumName(c.robot);
        EXPECT_EQ(launcher->countBullet, c.missiles) << EnumName(c.robot);
        EXPECT_FLOAT_EQ(launcher->atk, c.factor * hero->GetAtk()) << EnumName(c.robot);
        EXPECT_FLOAT_EQ(launcher->range, c.range) << EnumName(c.robot);
        EXPECT_FLOAT_EQ(launcher->fireReload, c.reload) << EnumName(c.robot);
        EXPECT_FLOAT_EQ(launcher->sizeSkillActive, 1.3f) << "whatever the row";
    }
}

TEST_F(Skills, TheTireAndTheStonesStayInViewFarFromTheOrigin) {
    // Far from the origin, a box kept around the origin instead of the hero would show as offsets
    // of about 40 units.
    hero->SetPosition({-40, -40});
    Frames(2);
    Learn(TypeSkill::SkillReflectScreen, 4);
    const auto billiard = Learn(TypeSkill::SkillReflectLimit, 1);
    Do("wait 0.5");
    // No new stones may follow, so that the two in flight can be seen to end. The tire's skill
    // stays and keeps its ball moving through the eight seconds of checks.
    hero->allSkillsCurr.Remove(billiard);
    EXPECT_EQ(FindAll<BulletReflect>().Count(), 2);
    const Vec2 half = CoreGame::GetBoderSize(false);
    for (int step = 0; step < 40; ++step) {
        Do("wait 0.2");
        for (const auto& ball : FindAll<HeroBullet>()) {
            const Vec2 offset = ball->Position() - hero->Position();
            ASSERT_LE(std::abs(offset.x), half.x + 0.01f);
            ASSERT_LE(std::abs(offset.y), half.y + 0.01f);
        }
    }
    EXPECT_TRUE(FindAll<BulletReflect>().empty()) << "spent after four bounces";
    EXPECT_TRUE(FindAll<BulletTrap>().empty()) << "only the evolved tire drops traps";
}

// The passive shortens the cool-down of one second to 0.8. At 1.7 seconds three traps lie there;
// at 2.1 the first has expired and the fourth, due at 2.4, has not come yet.
TEST_F(Skills, TheEvolvedTireDropsATwoSecondTrapEveryCoolDownOfPhysicsSteps) {
    hero->BonusPasstive.mBonusSpeedAtk = 0.2f;
    Learn(TypeSkill::SkillReflectScreen);
    Learn(TypeSkill::SkillRefelctSlow, 5);
    // Traps at once, after 0.8 s and after 1.6 s; a whole second apart there would be two.
    Do("wait 1.7");
    const auto traps = FindAll<BulletTrap>();
    ASSERT_EQ(traps.Count(), 3);
    EXPECT_FLOAT_EQ(traps[0]->timeLife, 2);
    Do("wait 0.4");
    EXPECT_EQ(FindAll<BulletTrap>().Count(), 2) << "the first has gone after its two seconds";
}

TEST_F(Skills, TheTiresBoxFollowsTheMapAndTheHerosBoxReachesJustBeyondTheView) {
    hero->SetPosition({2, -1});
    Frames(2);
    const auto tire = Learn(TypeSkill::SkillReflectScreen).As<SkillReflectSkill>();
    // A view 6.75 wide and 12 high.
    Camera::Main()->halfHeight = 6;
    tire->UpdateBoxClamp();
    // UpdateBoxClamp leaves 0.3 beyond the view around the hero at (2, -1): 2 - 3.375 - 0.3 =
    // -1.675 and -1 + 6 + 0.3 = 5.3.
    EXPECT_NEAR(tire->Box().min.x, -1.675f, 1e-4f);
    EXPECT_NEAR(tire->Box().max.x, 5.675f, 1e-4f);
    EXPECT_NEAR(tire->Box().min.y, -7.3f, 1e-4f);
    EXPECT_NEAR(tire->Box().max.y, 5.3f, 1e-4f);
    // One frame later the tire's own move has set the box back to the bare view, without the
    // margin, so a result of UpdateBoxClamp has to be read before the next frame.
    Frames(1);
    const Rect view = Camera::Main()->View();
    EXPECT_NEAR(tire->Box().min.x, view.min.x, 1e-4f) << "the next move bounces in the view again";
    EXPECT_NEAR(tire->Box().max.y, view.max.y, 1e-4f);
}

TEST_F(Skills, TheKendamaStartsNearTheHeroFollowsTheStickAndStaysWhenReleased) {
    hero->SetPosition({0, 30});
    Learn(TypeSkill::SkillLineWeapon);
    const auto ball = FindAll<BulletAllwaysDamge>()[0];
    Do("wait 2");
    // Even with the hero 30 units from the origin the ball settles at its distance of 3.
    EXPECT_NEAR(Distance(ball->Position(), hero->Position()), 3, 0.01f);
    Do("drag 800 1400 300 1400 0.3");
    // Worked out after the drag to the left and before the hero is moved. With the stick released
    // the ball must stay at this place in the world; if it followed the hero, it would end up
    // about 5 units lower.
    const Vec2 expected = hero->Position() + Vec2{-3, 0};
    hero->SetPosition({0, 25});
    Do("wait 2");
    EXPECT_LT(Distance(ball->Position(), expected), 0.2f);
}

}  // namespace
}  // namespace game
