/*
 * Exercises bosses one situation at a time: their entrance, skill cooldowns and interruptions,
 * loot, changes at low health, and the director that places them. Ready gives most tests a boss
 * that has already landed, stripped of its own skills and with known health; Pose and Ambush are
 * then added as skills whose end can be observed. Steps within a test share state through core and
 * CoreGame, such as the map mode, the challenge type and the lists of bullets and items, so their
 * order matters.
 */
#include "battle/core/game_eff.h"
#include "enemies/actors/boss_arena.h"
#include "enemies/actors/mini_bosses.h"
#include "enemies/bosses/cave_bosses.h"
#include "enemies/bosses/desert_bosses.h"
#include "enemies/bosses/forest_bosses.h"
#include "enemies/bosses/rogue_bosses.h"
#include "enemies/bosses/volcano_bosses.h"
#include "enemies/bullets/ground_hazards.h"
#include "support/arena_test.h"

namespace game {
namespace {

// Stands still for a second.
class Pose : public BaseSkillEnemy {
public:
    int cleanUps = 0;

private:
    Routine Run() override {
        // Registered before the wait, so that a run cut short is counted as well as one that lasts
        // its full second.
        AtEnd([this] { ++cleanUps; });
        enemy->PlayAnim(TypeAnim::Skill1);
        co_await Seconds(1);
    }
};

// Hides until its animation ends.
class Ambush : public BaseSkillEnemy {
    Routine Run() override {
        enemy->canTarget = false;
        // The restore is registered before the first wait; otherwise a run that is cut short would
        // leave the boss untargetable.
        AtEnd([this] { enemy->canTarget = true; });
        enemy->PlayAnim(TypeAnim::Skill2);
        co_await AnimEnd();
    }
};

class Bosses : public ArenaTest {
protected:
    void SetUp() override {
        EnterArena();
        Do("immortal on");
    }

    // Past its entrance, without its own skills.
    template <class Boss>
    Ref<Boss> Ready(Vec2 offset, float hp = 1000) {
        const Ref<Boss> boss = core->Spawn<Boss>(hero->Position() + offset);
        boss->onEff = false;
        boss->Initialze();
        // Has to follow Initialze, which fills the skill list. Health is also set after it, and
        // only hpCurr: hpInit keeps whatever the setup gave it.
        boss->allskills.clear();
        boss->hpCurr = hp;
        boss->time = 0;
        driver.Frame();
        driver.Frame();
        return boss;
    }

    template <class T>
    static int Count(const auto& entities) {
        return std::ranges::count_if(entities,
                                     [](const auto& entity) { return bool(entity.template As<T>()); });
    }

    // What a death leaves on the ground.
    template <class Boss>
    std::string LootOf() {
        Ready<Boss>({0, 7})->hpCurr = 0;
        driver.Frame();
        std::string names;
        for (const auto& item : core->allItem) {
            // Collapses neighbours of one class only: two frags and then a box read "ItemFrag
            // ItemBox ", but a frag after the box would be listed again. The expected strings
            // therefore also fix the order of the drops.
            if (!names.ends_with(item->ClassName() + " ")) names += item->ClassName() + " ";
            // Clears the ground for the next call, which would otherwise list these items too.
            item->Destroy();
        }
        driver.Frame();
        return names;
    }
};

TEST_F(Bosses, LandsAboveTheHeroAndCannotDieBeforeItsIntroIsOver) {
    using enum TypeModeGamePlay;
    // With the hero at (2, 1), the infinite map lands the boss 3 above it at (2, 4), the vertical
    // one keeps that height but centres x, and the square one uses the origin wherever the hero
    // is.
    for (const auto& [map, landing] :
         {std::pair{Infinite, Vec2{2, 4}}, {Vertical, Vec2{0, 4}}, {Square, Vec2{0, 0}}}) {
        hero->SetPosition({2, 1});
        core->typeModeGamePlay = map;
        const auto boss = Place<EnemyMiniBossSnake>({9, 9});
        EXPECT_EQ(boss->Position(), landing);
        // Far more damage than the boss has health, dealt during the entrance. The death is held
        // back until the entrance ends, between 1.4 and 1.6 seconds in.
        boss->DoGetHit(1e6f);
        Do("wait 1.4");
        EXPECT_FALSE(boss->isDead);
        Do("wait 0.2");
        EXPECT_TRUE(boss->isDead);
        EXPECT_FLOAT_EQ(boss->transLayer->LocalPosition().y, -0.55f);
        boss->Kill();
        for (const auto& item : core->allItem) {
            item->Destroy();
        }
        driver.Frame();
    }
}

TEST_F(Bosses, ACooldownRunsOnlyInsideItsBandAndWhileNoSkillRuns) {
    const auto boss = Ready<EnemyMiniBossBear>({0, 12});
    // Keeps the boss from walking into the band during the wait; at 12 units it is outside 2 to
    // 10, so the cooldown must still read 1.
    boss->speedIncre = -1;
    Pose& first = boss->AddSkill<Pose>("a", 1, {2, 10});
    Pose& second = boss->AddSkill<Pose>("b", 1.5f, {2, 10});
    Do("wait 2");
    EXPECT_EQ(first.time, 1);

    // Exactly 10 away, and the far edge counts as inside. The first skill starts after about 1
    // second and poses until about 2, so at 1.88 the second has stopped at 1.5 - 1 = 0.5.
    boss->SetPosition(hero->Position() + Vec2{0, 10});
    Do("wait 0.98");
    EXPECT_EQ(first.Uses(), 0);
    Do("wait 0.9");
    EXPECT_TRUE(first.IsRunning());
    EXPECT_NEAR(second.time, 0.5f, 0.05f);
    Do("wait 0.2");
    EXPECT_EQ(first.cleanUps, 1);
    EXPECT_EQ(boss->animSkeleton->Animation(), "walk");
}

TEST_F(Bosses, AStunFreezesASkillButCostsTheBearItsOwn) {
    // The hero's bonus must not lengthen a stun on a boss: the one below still lasts its plain 2
    // seconds.
    hero->BonusConfigCharacter.bonusEffCC = 2;
    const auto bee = Ready<EnemyBossBee>({-7, 0});
    const auto bear = Ready<EnemyMiniBossBear>({7, 0});
    Pose& frozen = bee->AddSkill<Pose>("a", 9, {0, 99});
    Pose& lost = bear->AddSkill<Pose>("a", 9, {0, 99});
    frozen.ActiveSkill();
    lost.ActiveSkill();
    bee->DoGetHitStun(2, 0);
    bear->DoGetHitStun(2, 0);
    // Checked without a frame in between: the hit itself ends the bear's run.
    EXPECT_EQ(lost.cleanUps, 1);

    Do("wait 1.9");
    EXPECT_EQ(bee->animSkeleton->TrackTime(), 0);
    // Now 2.9 seconds in. After 2 seconds of stun the pose still needs its whole second, so it
    // runs here and is over at 3.1.
    Do("wait 1");
    EXPECT_TRUE(frozen.IsRunning());
    Do("wait 0.2");
    EXPECT_FALSE(frozen.IsRunning());
}

TEST_F(Bosses, ARunWhoseAnimationIsReplacedEndsAndLeavesTheNewOnePlaying) {
    const auto boss = Ready<EnemyMiniBossBear>({0, 7});
    // Both cooldowns run out in the same frame. The pose starts second and replaces the animation
    // the ambush waits for, which ends the ambush with its cooldown back at the full 0.5.
    Ambush& ambush = boss->AddSkill<Ambush>("a", 0.5f, {0, 99});
    Pose& pose = boss->AddSkill<Pose>("b", 0.5f, {0, 99});
    Do("wait 0.7");
    EXPECT_EQ(ambush.Uses(), 1);
    EXPECT_FALSE(ambush.IsRunning());
    EXPECT_EQ(ambush.time, 0.5f);
    EXPECT_TRUE(boss->canTarget);
    EXPECT_TRUE(pose.IsRunning());
    EXPECT_EQ(boss->animSkeleton->Animation(), "flash");
}

TEST_F(Bosses, NeitherASlowNorAKnockBackHoldsOneUp) {
    const auto boss = Ready<EnemyMiniBossSnake>({0, 8});
    const Vec2 from = boss->Position();
    boss->DoGetHitKnockBack(0.5f, 3, 10);
    Do("wait 0.5");
    boss->DoGetHitSlow(2, 0.9f, 10);
    Do("wait 0.5");
    // The boss covers its usual 1.4 units in the second, although both effects were applied. Their
    // damage does count, 10 each, and so does the blue tint.
    EXPECT_NEAR(from.y - boss->Position().y, 1.4f, 0.03f);
    EXPECT_EQ(boss->hpCurr, 980);
    EXPECT_EQ(boss->animSkeleton->Tint(), colors::kBlue);
}

TEST_F(Bosses, TheLootDependsOnTheRankAndTheMode) {
    EXPECT_EQ(LootOf<EnemyMiniBossSnake>(), "ItemMaget ItemHealth ItemBox ");
    EXPECT_EQ(LootOf<EnemyBossBee>(), "ItemFrag ItemMaget ItemBox ItemHealth ");
    EXPECT_EQ(LootOf<EnemyMiniBossBee>(), "ItemFrag ItemMaget ItemBox ItemHealth ");
    EXPECT_EQ(LootOf<EnemyBossRock>(), "");
    EXPECT_EQ(LootOf<EnemyMiniBossScorpionChild2>(), "");

    // At the end of a wave the same boss leaves its frags and nothing else.
    core->levelSpawnMng->isEndWave = true;
    EXPECT_EQ(LootOf<EnemyBossBee>(), "ItemFrag ");
    core->levelSpawnMng->isEndWave = false;

    CoreGame::typeChallenge = TypeChallenge::Destroyer;
    EXPECT_EQ(LootOf<EnemyMiniBossSnake>(), "");
    EXPECT_EQ(LootOf<EnemyBossBee>(), "");
    Do("wait 1");

    CoreGame::typeChallenge = TypeChallenge::SuperBig;
    int picks = 0;
    // Stands in for the player's choice by resuming the game at once. One boss's death must bring
    // this up three times.
    core->actionLevelUpSkillStart.Set([&] {
        ++picks;
        core->ResumeGame();
    });
    EXPECT_EQ(LootOf<EnemyBossBee>(), "ItemHealth ");
    Do("wait 1");
    EXPECT_EQ(picks, 3);
}

TEST_F(Bosses, SomeChangeAsTheyLoseHealth) {
    // Hurt during its entrance, which must not lower its maximum.
    const auto bat = Place<EnemyBossBat>({0, 0});
    bat->hpCurr = 1000;
    bat->DoGetHit(500);
    const auto monkey = Ready<EnemyBossDumbMonkey>({-7, 0});
    const auto tree = Ready<EnemyBossTreeMonster>({7, 0});
    // Relies on the aura being the first bullet on the field, so nothing that shoots may be placed
    // before the tree.
    const Ref<BaseBullet> aura = core->allBullet.front();
    EXPECT_EQ(aura->node->Scale().x, 3);
    EXPECT_EQ(monkey->speedIncre, 0);

    // Leaves 199 of 1000 for the monkey, while the tree keeps 500. The tree's aura grows by half,
    // from 3 to 4.5, and has to follow the tree to its new place.
    monkey->DoGetHit(801);
    tree->DoGetHit(500);
    tree->SetPosition({-3, -6});
    Do("wait 2");
    EXPECT_EQ(bat->node->Scale().y, 1.75f);
    EXPECT_EQ(monkey->speedIncre, 0.5f);
    EXPECT_EQ(aura->node->Scale().x, 4.5f);
    EXPECT_LT(Distance(aura->Position(), tree->Position()), 0.1f);
}

TEST_F(Bosses, AHiddenRockIsNotHandedOutAgain) {
    const auto rock = Ready<EnemyBossRock>({0, 7});
    // Hidden is not the same as free: the rock is still in use, so the pool must hand out another
    // one.
    rock->UnVisiable();
    EXPECT_NE(core->Take<EnemyBossRock>(), rock);
}

TEST_F(Bosses, TheMutantRaisesFifteenMinionsHoweverOftenItWasSetUp) {
    const auto boss = Ready<EnemyBossGreenMuation>({0, 7});
    // A second setup on top of the one in Ready. If it hooked up the summoning again, the
    // animation would raise more than 15.
    boss->Initialze();
    boss->allskills.clear();
    boss->PlayAnim(TypeAnim::Skill1);
    Do("wait 1.5");
    EXPECT_EQ(Count<EnemyGreenMutation>(core->allCharacter), 15);
}

TEST_F(Bosses, TheButterflyLaysATrailAfterTenSecondsAndTheScorpionShootsOnItsTimer) {
    Ready<EnemyMiniBossButterFly>({0, 30});
    // Stops just short of the ten seconds, when nothing may lie on the ground yet.
    Do("wait 9.9");
    EXPECT_EQ(core->allBullet.Count(), 0);
    Do("wait 4");
    // 4.5 units, with a puddle at the start and every 0.9 after it.
    EXPECT_EQ(Count<BulletEnemyChemical>(core->allBullet), 5);

    // With 100 attack the shot carries 90, nine tenths of it.
    Ready<EnemyMiniBossScorpion2>({30, 0})->atkCurr = 100;
    Do("wait 2.6");
    ASSERT_EQ(Count<BulletEnemy1>(core->allBullet), 1);
    EXPECT_FLOAT_EQ(core->allBullet.back()->damage, 90);
}

TEST_F(Bosses, ThoseThatNoLevelHasCanStillFight) {
    Place<EnemyMiniBossScorpion3>({});
    Place<EnemyMiniBossScropion>({});
    Place<EnemyBossFrog>({});
    Place<EnemyBossMonsterLava>({});
    Place<EnemyBossEnemyScorpion>({});
    Ready<EnemyBossSpider2>({0, 7})->Split();
    driver.Frame();
    // The frame before lets the halves join the list; the newest character is at its back.
    core->allCharacter.back().As<EnemyBossSpiderSmall1>()->Split();
    driver.Frame();
    EXPECT_EQ(core->allCharacter.back()->hpInit, 250);
    // Nothing is measured here: the bosses just have to get through eight seconds of fighting.
    Do("wait 8");

    CoreGame::typeChallenge = TypeChallenge::Destroyer;
    core->DoDeadAll();
    Do("wait 0.6");
    EXPECT_EQ(core->countEmenyDeadBoss, 10);
    EXPECT_TRUE(core->allCharacter.empty());
}

TEST_F(Bosses, TheArenaStandsInTheMiddleOfTheStripAndNotAtAllOnTheSquareMap) {
    LevelSpawnMng& director = *core->levelSpawnMng;
    const auto boss = Ready<EnemyBossBee>({0, 7});
    boss->SetPosition({2.5f, 40});
    // The square map comes first, while no box has been set; the vertical call below sets one.
    core->typeModeGamePlay = TypeModeGamePlay::Square;
    director.SpawnAreaBoss(*boss);
    EXPECT_FALSE(director.actionFixBox);

    core->typeModeGamePlay = TypeModeGamePlay::Vertical;
    director.SpawnAreaBoss(*boss);
    ASSERT_TRUE(director.actionFixBox);
    // The height is the boss's own, but x is the strip's middle and not the boss's 2.5.
    EXPECT_EQ(director.actionFixBox->Center(), Vec2(0, 40));
}

TEST_F(Bosses, ARandomMiniBossStandsAtOnceOnItsSpotOrDropsInBesideTheHero) {
    LevelSpawnMng& director = *core->levelSpawnMng;
    director.containEnemyMiniBoss.clear();
    // With no candidates, both forms return an empty reference.
    EXPECT_FALSE(director.SpawnRandomMiniBoss());
    EXPECT_FALSE(director.SpawnRandomMiniBoss({5, 5}));

    director.CreatePool(TypeEnemy::MiniBossSnake);
    director.containEnemyMiniBoss = {TypeEnemy::MiniBossSnake};
    const auto placed = director.SpawnRandomMiniBoss({5, 5});
    const auto dropped = director.SpawnRandomMiniBoss();
    Do("wait 0.1");
    EXPECT_EQ(placed->Position(), Vec2(5, 5));
    EXPECT_EQ(placed->hpCurr, 900);
    // The layer's height tells the two apart: a boss that has landed rests a little below 0, while
    // the dropped one is still more than 9 up after 0.1 seconds.
    EXPECT_LT(placed->transLayer->LocalPosition().y, 0);
    EXPECT_NEAR(Distance(dropped->Position(), hero->Position()), 2, 1e-3f);
    EXPECT_GT(dropped->transLayer->LocalPosition().y, 9);
}

}  // namespace
}  // namespace game
