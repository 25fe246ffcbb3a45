/*
 * Checks the wave director on small levels written for the purpose: when waves start, what they
 * spawn and where, and how map, camera and items follow. Play writes the level into a temporary
 * content root, starts the battle and refreshes core, hero and director; tests then advance time
 * through the driver and read the state. Waves begin by timing on the director's clock, which a
 * boss wave stops. The WaveDraws tests call WaveMode's static functions directly and need no
 * battle.
 */
#include <filesystem>
#include <fstream>

#include "battle/core/items.h"
#include "battle/core/map_spawn.h"
#include "battle/core/ui_process.h"
#include "battle/waves/wave_mode.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "enemies/actors/plain_enemies.h"
#include "engine/io/content.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/ui/image.h"
#include "support/arena_test.h"

namespace game {
namespace {

class Waves : public ArenaTest {
protected:
    // Fields that keep a wave calm: no random spawns, and a zoom of 100, at which the view's half
    // height is 6.
    static constexpr auto kNoSpawns = R"("timeUpdateSpawn": -1, "actionZoomMap": 100)";

    // Plays a level of birds and snakes with these waves. The hero neither fights, collects nor dies.
    void Play(TypeModeGamePlay map, const List<std::string>& waves, std::string_view enemies = "0-1") {
        const std::string folder = content_.Path() + "/DataLevel/Chapter_1/Chapter_1";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/Chapter_1_9.json") << fmt::format(
            R"({{"Type_Map": {}, "powerUp": 1.5, "PvE_Battle_All_Enemy": "{}", "dataChapter": [{{{}}}]}})",
            ToInt(map), enemies, Join(waves, "}, {"));
        Content::AddRoot(content_.Path());
        // One test calls Play for several maps in turn, so the game is started only the first
        // time. Later calls overwrite the level file and start a new battle.
        if (!driver.IsStarted()) StartAtHome();
        Do("battle Traditional 1 9 CharacterFighter\nimmortal on");
        core = CoreGame::Instance();
        hero = core->PlayerCharacter;
        director = core->levelSpawnMng;
        hero->pauseWeapon = true;
        hero->raidusCollect = 0;
    }

    static std::string Wave(int timing, const std::string& fields = "") {
        return fmt::format(R"("timing": {}, {}{})", timing, kNoSpawns, fields.empty() ? "" : ", " + fields);
    }
    // Play's powerUp of 1.5 turns these stats into 150 HP and 15 attack.
    static std::string Snakes(int count) {
        return fmt::format(R"("callListEnemy": "1", "quantityEnemyFromList": "{}", "statsEnemy": "100,10")",
                           count);
    }
    // indexWave counts the waves already started, so 2 means that the second is running. The extra
    // frame lets its effects show.
    void RunToWave(int started) {
        ASSERT_TRUE(driver.WaitUntil(20, [&] { return director->indexWave == started; }));
        driver.Frame();
    }
    template <class Item>
    List<Ref<Item>> Items() const {
        List<Ref<Item>> found;
        for (const auto& item : core->allItem) {
            if (item.As<Item>()) found.push_back(item.As<Item>());
        }
        return found;
    }

    Ref<LevelSpawnMng> director;

private:
    TempFolder content_;
};

TEST_F(Waves, ABossWaveClearsTheFieldAndHoldsTheClockAndTheLastWaveEndsTheBattle) {
    Play(TypeModeGamePlay::Square,
         {Wave(0, Snakes(3)), Wave(2, Snakes(1) + R"(, "turnBoss": 1)"), Wave(4, Snakes(2))});
    ASSERT_EQ(director->GetTotalEnemy(), 3);
    EXPECT_EQ(core->allEnemys[0]->hpCurr, 150);
    EXPECT_EQ(core->allEnemys[0]->atkCurr, 15);

    RunToWave(2);
    driver.Wait(5);
    // The boss wave came at 2 and the clock stays there for 5 seconds, although the next wave is
    // due at 4. The three snakes of the first wave count as dead because the boss wave removed
    // them.
    EXPECT_NEAR(director->timeUpdate, 2, 0.02);
    EXPECT_EQ(core->countEmenyDead, 3);

    core->DoDeadAll();
    RunToWave(3);
    driver.Wait(1);
    // With the boss gone the clock runs on to 4, starts the last wave and stops again.
    EXPECT_NEAR(director->timeUpdate, 4, 0.02);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);

    core->DoDeadAll();
    driver.Wait(0.4f);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play) << "the dying still count";
    // At 0.4 seconds the killed snakes are still counted; by 0.7 they are gone and the battle can
    // end.
    driver.Wait(0.3f);
    EXPECT_EQ(core->statusGame, TypeStatusGame::WaitToCompleteGame);
}

// The chances are added up in turn: 50, 30 and 20 end at 50, 80 and 100. A roll of 85 lies between
// 80 and 100 and gives index 2. An end belongs to the next entry, so 49 gives 0 but 50 gives 1.
TEST(WaveDraws, AChanceHoldsTheRollsFromTheSumBeforeItToItsOwnEnd) {
    const struct {
        List<int> percents;
        int roll;
        std::optional<int> index;
    } cases[] = {
        {{50, 30, 20}, 85, 2},
        {{50, 30, 20}, 49, 0},
        {{50, 30, 20}, 50, 1},
        {{50, 30, 20}, 99, 2},
        {{40, 30, 20, 10}, 75, 2},
        {{40, 30, 20, 10}, 95, 3},
        {{40, 30, 20, 10}, 10, 0},
        // Short of 100, the rest draws nothing; a chance of 0 is never drawn.
        {{30, 20}, 50, std::nullopt},
        {{0, 100}, 0, 1},
        {{}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WaveMode::PickByChance(c.percents, c.roll), c.index) << c.roll;
    }
}

TEST(WaveDraws, AFormationFillsRingsOfHalfAUnitOnItsSide) {
    const List<Vec2> five = WaveMode::GetPosInsizeCirlce(5, WaveMode::GetDirectConfig(2) * 8.f);
    // Side 2 is (1, 0), so the centre is (8, 0). The first place is a ring of its own at the top;
    // the next four start at the same spot and go round counterclockwise in quarter turns.
    const Vec2 expected[] = {{8, 0.5f}, {8, 0.5f}, {7.5f, 0}, {8, -0.5f}, {8.5f, 0}};
    ASSERT_EQ(five.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Distance(five[i], expected[i]), 0, 1e-5f) << i;
    }
    EXPECT_EQ(WaveMode::GetPosInsizeCirlce(7, {}).Count(), 7);
    EXPECT_TRUE(WaveMode::GetPosInsizeCirlce(0, {}).empty());
    EXPECT_EQ(WaveMode::GetDirectConfig(3), Vec2(0.5f, -0.5f));
    // Numbers that stand for no side give the zero vector, which puts a formation at the centre.
    EXPECT_EQ(WaveMode::GetDirectConfig(8), Vec2(0, 0));
    EXPECT_EQ(WaveMode::GetDirectConfig(-1), Vec2(0, 0));
}

TEST_F(Waves, TheClockStartsOneWaveAFrameAndTheBarAndTheViewFollowIt) {
    const auto zoomed = [](int timing, int zoom) {
        return fmt::format(R"("timing": {}, "timeUpdateSpawn": -1, "actionZoomMap": {})", timing, zoom);
    };
    Play(TypeModeGamePlay::Infinite, {Wave(0), zoomed(1, 50), zoomed(2, 142), Wave(3, Snakes(1))});
    const Image& bar = *ScreenGameplay::uiGamePlay->imgLoadingWave;
    EXPECT_EQ(bar.fillAmount, 0) << "the first wave is not counted";
    // So fast a zoom reaches its target within one frame, and a clock at 10 makes all three
    // remaining waves due at once. What is left to see is that they start one per frame.
    director->speedZoomCam = 1000;
    director->timeUpdate = 10;

    // The view moves to a wave's size from the frame after the wave has started.
    const struct {
        float share;
        float halfHeight;
    } frames[] = {{0.5f, 6}, {0.75f, 3}, {1, 8.5f}, {1, 6}};
    // The bar shows waves started out of four: 2/4, 3/4, then full. The view lags one frame
    // behind: 6 for the first wave, 3 for a zoom of 50, 8.5 for 142 and 6 again for 100.
    for (const auto& expected : frames) {
        driver.Frame();
        EXPECT_EQ(bar.fillAmount, expected.share);
        EXPECT_FLOAT_EQ(Camera::Main()->halfHeight, expected.halfHeight);
    }
    EXPECT_TRUE(director->isEndWave);
    // The last wave has started, but its snake is alive, so there is no victory yet.
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
}

TEST_F(Waves, TheWaveBarMarksEachBossWaveByItsNumber) {
    List<std::string> waves;
    for (int i = 0; i < 10; ++i) {
        const bool isBoss = i == 4 || i == 9;
        waves.push_back(Wave(10 * i, isBoss ? Snakes(1) + R"(, "turnBoss": 1, "actionText": 3)" : ""));
    }
    Play(TypeModeGamePlay::Square, waves);
    const UIProcess& bar = *ScreenGameplay::uiGamePlay->UIProcess;
    ASSERT_EQ(bar.listImage.Count(), 2);
    const float start = bar.node->Find("posStart")->LocalPosition().x;
    const float first = bar.listImage[0]->LocalPosition().x - start;
    const float last = bar.listImage[1]->LocalPosition().x - start;
    // Positions are measured from posStart. The bosses are waves 4 and 9 counted from 0, and the
    // last wave sits at the end of the bar, so the first mark lies at 4/9 of the way.
    EXPECT_NEAR(first / last, 4.f / 9, 0.0001);
    EXPECT_TRUE(bar.listImage[0]->IsActive());
    EXPECT_EQ(bar.shakeWave, (List<int>{4, 9}));
}

TEST_F(Waves, TheGroundsCellsCountFromItsTopLeftTileAndHalvesGoToTheEvenOne) {
    Play(TypeModeGamePlay::Infinite, {Wave(0), Wave(100)});
    hero->SetPosition({0, 0});
    driver.Frame();
    // Tiles of 9 units in a 4 x 4 grid whose third column and row hold the hero.
    const MapSpawn& map = *core->mapSpawn;
    EXPECT_EQ(map.WorldToMatrix({0, 0}), (MapSpawn::Cell{2, 2}));
    // A cell is row first, then column. Row 2 + 13.5 / 9 = 3.5 goes to 4 and column 2 + 4.5 / 9 =
    // 2.5 goes to 2, the even neighbour in both cases.
    EXPECT_EQ(map.WorldToMatrix({4.5f, -13.5f}), (MapSpawn::Cell{4, 2}));
    // Beyond the grid the sign is dropped: row 2 - 30 / 9 rounds to -1 and column 2 - 40 / 9 to
    // -2, which come back as 1 and 2.
    EXPECT_EQ(map.WorldToMatrix({-40, 30}), (MapSpawn::Cell{1, 2}));
    // Row 0 is two tiles above the hero's row and column 3 one tile to the right: 2 x 9 = 18 up
    // and 9 across.
    EXPECT_EQ(map.MatrixToWorld({0, 3}), Vec2(9, 18));
}

TEST_F(Waves, RandomSpawnsStopOnceTheFieldIsOverItsCap) {
    Play(TypeModeGamePlay::Square,
         {R"("actionZoomMap": 150, "timeUpdateSpawn": 0.2, "countUpdateEnemy": 5, "totalEnemy": 30,
             "autoSpawIDEnemy": "0-1", "chanceIDEnemySpawn": "0-100", "autoSpawIDEnemyStats": "1,1-40,4",
             "chanceDropCrystals": "0-0-100")",
          Wave(100)});
    driver.Wait(4);

    // Five come every 0.2 seconds. At exactly 30 the field is not yet over its cap, so one more
    // batch arrives, and 35 stops the next.
    EXPECT_EQ(director->GetTotalEnemy(), 35);
    for (const auto& enemy : core->allEnemys) {
        // Kinds, chances and stats pair up by position. Only the second kind has a chance, so all
        // are snakes with 40 x 1.5 = 60 HP.
        EXPECT_EQ(enemy->ClassName(), "EnemySnake");
        EXPECT_EQ(enemy->hpCurr, 60);
        EXPECT_EQ(enemy->typeItem, TypeItem::CrystalsNormal);
    }
    // A zoom of 150 would give 6 x 1.5 = 9, but the view stops at 8.5.
    EXPECT_EQ(Camera::Main()->halfHeight, 8.5f);
}

TEST_F(Waves, AWaveWithoutRandomSpawnsNeitherCullsNorRunsTheirCountdown) {
    Play(TypeModeGamePlay::Infinite,
         {R"("actionZoomMap": 100, "timeUpdateSpawn": 3, "countUpdateEnemy": 1, "totalEnemy": 9,
             "autoSpawIDEnemy": "1", "chanceIDEnemySpawn": "100", "autoSpawIDEnemyStats": "1,1")",
          Wave(1), Wave(100)});
    RunToWave(2);
    ASSERT_EQ(director->GetTotalEnemy(), 1);
    const float countdown = director->timeUpdateSpawn;
    // The countdown began at 3 and the second wave took over after 1 second, which leaves about 2.
    EXPECT_NEAR(countdown, 2, 0.1);
    const auto straggler = PlaceDummy<EnemySnake>({0, 30});
    // Far away and old enough to be culled, so it survives only if the quiet wave does no culling.
    straggler->timeLife = 9;

    driver.Wait(4);
    EXPECT_EQ(director->timeUpdateSpawn, countdown);
    EXPECT_TRUE(straggler->IsActive());
    EXPECT_EQ(director->GetTotalEnemy(), 2);
}

TEST_F(Waves, TheMiniBossesDrawnAreTheKindsNamedSoAsOftenAsListed) {
    Play(TypeModeGamePlay::Square, {Wave(0), Wave(100)}, "0-49-8-1-8-22");
    using enum TypeEnemy;
    // Kind 8 is listed twice and stays in twice, which doubles its odds in a draw; 22 is there
    // once. The other numbers are left out, and the order of the roster is kept.
    EXPECT_EQ(director->containEnemyMiniBoss,
              (List<TypeEnemy>{MiniBossSpider, MiniBossSpider, MiniBossBear2}));
}

TEST_F(Waves, AFormationCrossesTheFieldInStepAndLeaves) {
    Play(TypeModeGamePlay::Infinite,
         {Wave(0),
          Wave(2, R"("specialIDEnemy": "1", "specialIDEnemyQuantity": "5", "specialIDEnemyStats": "100,10",
                     "specialShowIDCorner": "2", "moveSpeed": 250)"),
          Wave(100)});
    RunToWave(2);
    ASSERT_EQ(core->allEnemys.Count(), 5);
    for (const auto& enemy : core->allEnemys) {
        EXPECT_NEAR(Distance(enemy->Position(), {8, 0}), 0.5, 0.25);
        // All five share one direction, that from the first place, (8, 0.5), to the hero at the
        // origin: -0.5 / 8.016 = -0.0624. Aiming one by one would break the formation.
        EXPECT_NEAR(enemy->direct.y, -0.0624, 0.001);
        // 250 is a percentage cut to a whole number, so 2.5 becomes 2.
        EXPECT_EQ(enemy->speedSpecialMove, 2);
        EXPECT_EQ(enemy->GetHpMax(), 150);
    }

    // The hero steps aside to show that the formation keeps its course. At 2 units a second, 9.5
    // seconds take it from 8 to 8 - 19 = -11.
    hero->SetPosition({0, -5});
    driver.Wait(9.5f);
    EXPECT_NEAR(core->allEnemys[0]->Position().x, -11, 1.2);
    driver.Wait(1);
    // Leaving the field counts as dying.
    EXPECT_EQ(core->countEmenyDead, 5);
}

TEST_F(Waves, AMapOpensWithCrystalsAndABoxAndACrateFallsOnTime) {
    Play(TypeModeGamePlay::Infinite, {Wave(0, R"("timeDropRB": 3, "radiusDropRB": 50)"), Wave(100)});
    driver.Wait(2);
    EXPECT_GE(Items<ItemExpSmall>().Count(), 13);
    EXPECT_LE(Items<ItemExpSmall>().Count(), 17);
    ASSERT_EQ(Items<ItemBox>().Count(), 1);
    EXPECT_TRUE(Items<ItemBox>()[0]->firstBox);
    EXPECT_NEAR(Items<ItemBox>()[0]->Position().y, 3, 0.05) << "its hop must not drag it to the origin";
    EXPECT_TRUE(Items<ItemRandom>().empty());

    driver.Wait(1);
    // The crate is due at 3 seconds: none lay there after 2, and now there is one.
    ASSERT_EQ(Items<ItemRandom>().Count(), 1);
    EXPECT_NEAR(Length(Items<ItemRandom>()[0]->Position()), 2, 0.001);

    Do("battle Traditional 1 1 CharacterFighter\nwait 0.5");
    // The command above began another battle, and Items reads core, so core has to be fetched
    // again.
    core = CoreGame::Instance();
    EXPECT_TRUE(Items<ItemBox>().empty()) << "the first map opens without it";
    EXPECT_GE(Items<ItemExpSmall>().Count(), 13);
}

TEST_F(Waves, EachMapKindHasItsOwnSpawnsWallsAndGround) {
    struct Case {
        // The hero is sent to (100, -200) on each map, and heroEndsAt is where the walls leave
        // him. An infinite map has none, a vertical one stops x at 3.64 and a square one stops
        // both axes at 7.
        TypeModeGamePlay map;
        Vec2 heroEndsAt;
        bool (*isSpawnSpot)(Vec2 spot, Vec2 hero);
    };
    const Case cases[] = {
        {TypeModeGamePlay::Infinite,
         {100, -200},
         [](Vec2 spot, Vec2 hero) { return Distance(spot, hero) > 9.99f && Distance(spot, hero) < 18.34f; }},
        {TypeModeGamePlay::Vertical,
         {3.64f, -200},
         [](Vec2 spot, Vec2 hero) {
             return std::abs(spot.x) <= 3.64f && std::abs(std::abs(spot.y - hero.y) - 8.8f) < 0.81f;
         }},
        {TypeModeGamePlay::Square,
         {7, -7},
         [](Vec2 spot, Vec2 hero) {
             return std::abs(Length(spot) - 7) < 0.001f && Distance(spot, hero) > 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.map));
        Play(c.map, {Wave(0), Wave(100)});
        Camera::Main()->halfHeight = 8.5f;
        hero->SetPosition({100, -200});
        driver.Wait(0.1f);
        EXPECT_EQ(hero->Position(), c.heroEndsAt);
        EXPECT_EQ(CoreGame::ClampPos({100, -200}), c.heroEndsAt);
        EXPECT_TRUE(CoreGame::IsInsideScreen(hero->Position()));
        // The spots are random, so many are drawn to catch a rare one outside the allowed area.
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(c.isSpawnSpot(director->GetRandomPos(), hero->Position()));
        }
        const Rect view = Camera::Main()->View();
        // The tiles must reach two opposite corners of the view even with the hero far from the
        // origin.
        for (const Vec2& corner : {view.min, view.max}) {
            EXPECT_TRUE(std::ranges::any_of(core->mapSpawn->transMaps, [&](const Ref<Node>& tile) {
                return tile->Get<Graphic>()->Bounds().Contains(corner);
            }));
        }
    }
}

TEST_F(Waves, AHeroAtTheSquaresTopWallStaysBelowTheHud) {
    Play(TypeModeGamePlay::Square, {Wave(0), Wave(100)});
    Camera::Main()->halfHeight = 7.2f;
    hero->SetPosition({100, 100});
    driver.Wait(0.1f);
    const Rect view = Camera::Main()->View();
    // With the boss bar, the HUD takes the top fifth of the screen.
    EXPECT_GT(view.max.y - (hero->Position().y + 0.7f), 2 * 7.2f / 5);
    EXPECT_TRUE(core->mapSpawn->transMaps[0]->Get<Graphic>()->Bounds().Contains(view.max));
}

TEST_F(Waves, TheRosterPoolsEachKindOnceAndMakesNothingItDoesNotHold) {
    Play(TypeModeGamePlay::Square, {Wave(0), Wave(100)}, "2-2-10-15-60");
    PoolMananger& pools = *core->myPool;
    // Kind 2 stands in the roster twice but gets one pool of 50 copies, not two. The 60, which is
    // no enemy, does not stop the level from loading.
    EXPECT_EQ(pools.GetPool("EnemyBee").Copies().size(), 50u);
    EXPECT_EQ(pools.GetPool("EnemyMiniBossSnake").Copies().size(), 50u);
    ASSERT_EQ(pools.GetPool("EnemyMiniBossBear").Copies().size(), 1u);
    EXPECT_TRUE(director->GetEmemy(TypeEnemy::BossBear)->IsBoss());

    EXPECT_FALSE(director->CreateItem(TypeItem::None));
    EXPECT_FALSE(director->CreateItem(TypeItem{12}));
    EXPECT_TRUE(director->CreateItem(TypeItem::ItemGold).As<ItemGold>());
    // A number without a kind is an invalid argument. Snake below is a real kind that this roster
    // lacks, and that is reported differently, as out of range.
    for (const TypeEnemy kind : {TypeEnemy::None, TypeEnemy{60}, TypeEnemy{90}}) {
        EXPECT_THROW(director->GetEmemy(kind), std::invalid_argument) << ToInt(kind);
    }
    EXPECT_THROW(director->GetEmemy(TypeEnemy::Snake), std::out_of_range) << "it has no pool";
}

TEST_F(Waves, StragglersVanishWithoutADropButABirdIsFetchedBack) {
    Play(TypeModeGamePlay::Infinite, {Wave(0), Wave(100)});
    const auto young = PlaceDummy<EnemySnake>({11, 0});
    const auto old = PlaceDummy<EnemySnake>({-11, 0});
    const auto nearBird = PlaceDummy<EnemyMiniBossBird>({0, 11});
    const auto farBird = PlaceDummy<EnemyMiniBossBird>({0, 40});
    // Only young keeps its fresh age. It stands as far out as old does, so age alone decides
    // between them.
    old->timeLife = nearBird->timeLife = farBird->timeLife = 9;
    old->typeItem = TypeItem::ItemHealth;
    driver.Frame();
    director->KillOutSide();
    driver.Wait(0.1f);

    EXPECT_TRUE(young->IsActive());
    EXPECT_FALSE(old->IsActive());
    EXPECT_TRUE(Items<ItemHealth>().empty());
    EXPECT_EQ(nearBird->Position(), Vec2(0, 11));
    // The far bird is moved rather than removed, and lands within the reach of ordinary spawns,
    // whose farthest spot is about 18.3 units away.
    EXPECT_LT(Length(farBird->Position()), 18.4f);
}

TEST_F(Waves, AMissingLevelIsReportedAndTheBattleDoesNotRun) {
    StartAtHome();
    driver.errors.Allow("QVERRSTART");
    EXPECT_THROW(Do("battle Traditional 9 9 CharacterFighter"), drive::Failure);
    // The errors must name both the battle that was asked for and the level file that could not be
    // found.
    EXPECT_EQ(driver.errors.Count("Map: 9-9-Traditional."), 1);
    EXPECT_GE(driver.errors.Count("Chapter_9_9"), 1);
}

}  // namespace
}  // namespace game
