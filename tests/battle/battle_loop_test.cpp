/*
 * Plays small arena battles step by step and checks the rules that hold from frame to frame: the
 * order of targets, pickups, levels, pauses, drawing layers and pooled effects. The fixture
 * empties the field and the experience, so the tests can compare exact counts. They place enemies
 * or drop items and then let frames pass before reading the battle's lists, because additions and
 * removals wait for a frame to be applied. The last test does without the arena and opens the
 * battle scene bare.
 */
#include "battle/core/ctrl_level_up.h"
#include "battle/core/eff_text.h"
#include "battle/core/game_eff.h"
#include "battle/core/items.h"
#include "enemies/actors/plain_enemies.h"
#include "enemies/bullets/bullet_enemy.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/ui/label.h"
#include "framework/ui/popup_loading.h"
#include "hero/bullets/contact_bullets.h"
#include "support/arena_test.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BattleLoop : public ArenaTest {
protected:
    // Also without the opening crystals.
    void SetUp() override {
        EnterArena();
        for (const auto& item : core->allItem) {
            item->Destroy();
        }
        // The frame takes the destroyed items off the list; the experience is cleared after it, so
        // that nothing gained up to then counts.
        driver.Frame();
        core->levelUpMng->expCurr = 0;
    }

    Ref<BaseItem> Drop(TypeItem kind, Vec2 position) { return core->levelSpawnMng->DropItem(kind, position); }

    // Waves every pick away, and answers how many there were.
    int CountPicks() {
        int picks = 0;
        for (int frame = 0; frame < 30; ++frame) {
            driver.Frame();
            // A pick shows as a paused battle. Resuming closes it and lets the next one pause a
            // later frame, so two waiting picks count as 2. Any other pause would be counted too.
            if (core->statusGame != TypeStatusGame::Pause) continue;
            ++picks;
            core->ResumeGame();
        }
        return picks;
    }
};

TEST_F(BattleLoop, TheFifteenNearestTargetsComeFirstAndTheRestKeepTheirOrder) {
    List<Ref<BaseEnemy>> farToNear;
    for (int distance = 22; distance > 0; --distance) {
        farToNear.push_back(PlaceDummy<EnemySnake>({distance, 0}));
    }
    // farToNear[i] stands at distance 22 - i, so these are the enemies at 1 and 2. One cannot be
    // targeted and the other is dying, which leaves 20 targets, the nearest at 3.
    farToNear[21]->canTarget = false;
    farToNear[20]->DoDead(10);
    driver.Frame();

    List<int> distances;
    for (const auto& enemy : core->allEnemys) {
        distances.push_back(RoundToInt(enemy->Position().x));
    }
    // The fifteen nearest, 3 to 17, are sorted; 22 down to 18 follow in the order they were
    // placed. CountEnemy still includes the two that are no targets.
    EXPECT_EQ(distances,
              (List<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 21, 20, 19, 18}));
    EXPECT_EQ(core->levelSpawnMng->CountEnemy(), 22);
    // More enemies are asked for than there are targets: entry 21, past the 20 real ones, is the
    // nearest again.
    EXPECT_EQ(core->GetClosestEnemyWithPlayer(22)[21], farToNear[19]);
    // The target at exactly 4 tells the two queries apart: the first leaves it out, the second
    // takes it in. The random query is told to skip the enemy at 3, so within 4.5 just the one at
    // 4 remains.
    EXPECT_EQ(core->GetEnemyWithSize({0, 0}, 4).Count(), 1);
    EXPECT_EQ(core->GetEnemyDistanceWithPlayer({0, 0}, 4).Count(), 2);
    EXPECT_EQ(core->GetEnemyRandomWithSize({0, 0}, 4.5f, farToNear[19].Get()), farToNear[18]);
    EXPECT_EQ(core->GetClosestEnemyWithPlayerRandom(1, 99), farToNear[19]);
}

TEST_F(BattleLoop, TheReachQueriesLookOnlyAtTheFirstEntries) {
    hero->SetPosition({0, 0});
    List<Ref<BaseEnemy>> enemies;
    for (int distance = 1; distance <= 5; ++distance) {
        enemies.push_back(PlaceDummy<EnemySnake>({distance, 0}));
    }
    driver.Wait(0.1f);
    using Enemies = List<Ref<BaseEnemy>>;
    // The first number limits the entries looked at, the second is the reach. Of the first three
    // enemies, at 1, 2 and 3, a reach of 2 keeps two.
    EXPECT_EQ(core->GetClosestEnemyWithPlayer(3, 2), (Enemies{enemies[0], enemies[1]}));
    EXPECT_EQ(core->GetClosestEnemyWithPlayer(3, 99), (Enemies{enemies[0], enemies[1], enemies[2]}));
    EXPECT_TRUE(core->GetClosestEnemyWithPlayer(0, 99).empty());
    // Measured from the enemy at 4, a reach of 1 covers 3, 4 and 5, but 5 is the fifth entry and
    // just four are looked at. The enemy itself is part of the answer.
    EXPECT_EQ(core->GetClosestEnemyWithEntity(4, 1, *enemies[3]), (Enemies{enemies[2], enemies[3]}));
    EXPECT_TRUE(core->GetClosestEnemyWithEntity(-1, 99, *enemies[3]).empty());
}

TEST_F(BattleLoop, ScreenClampsDirectionsAndSpotsNearTheHero) {
    hero->SetPosition({0, 0});
    Camera::Main()->halfHeight = 6;
    driver.Frame();
    // 6 units are 960 pixels; the view is 3.375 units wide on each side, and 50 pixels are 0.3125 units.
    EXPECT_EQ(CoreGame::ClampPosScreen({1, 0}), Vec2(700, 960));
    // At 160 pixels a unit, x is 540 - 1440 = -900 and y is 960 + 4800 = 5760; both are clamped to
    // the 1080 by 1920 screen.
    EXPECT_EQ(CoreGame::ClampPosScreen({-9, 30}), Vec2(0, 1920));
    EXPECT_EQ(CoreGame::ClampPosScreenSpawn({10, -10}), Vec2(3.6875f, -6.3125f));
    EXPECT_EQ(CoreGame::ClampPosScreenSpawn({1, 2}), Vec2(1, 2));

    const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-5f; };
    EXPECT_PRED2(near, CoreGame::DirFromAngle(90), Vec2(-1, 0));
    // Angle 0 points up and angles grow counterclockwise. Without the flag the node's own 90
    // degrees are added, giving 180 and so straight down; with it the angle is taken as it is.
    core->node->SetRotation(90);
    EXPECT_PRED2(near, CoreGame::DirFromAngle(90, false), Vec2(0, -1));
    EXPECT_PRED2(near, CoreGame::DirFromAngle(90, true), Vec2(-1, 0));
    core->node->SetRotation(0);

    float farthest = 0;
    for (int i = 0; i < 100; ++i) {
        farthest = std::max(farthest, Length(CharacterExtension::GetRandomPos(2)));
    }
    // The upper bound holds the spots to the radius; the lower one would catch spots that all
    // crowd around the centre.
    EXPECT_LE(farthest, 2);
    EXPECT_GT(farthest, 1.5f);

    EXPECT_EQ(core->GetGoldBonus(2.5f), 2.5f);
    EXPECT_EQ(core->resourceGame.gold, 2) << "it credits like AddGold";
}

TEST_F(BattleLoop, AnEdgeArrowTurnsToItsTargetAndShowsOnlyWhileThatIsOffScreen) {
    hero->SetPosition({0, 0});
    Camera::Main()->halfHeight = 6;
    const auto enemy = PlaceDummy<EnemySnake>({1, 0});
    const Ref<Node> arrowNode = Node::Create("EffDirectBox", core->transText.Get());
    const auto arrow = arrowNode->Add<EffDirectBox>();
    arrow->img = Node::Create("img", arrowNode.Get());
    arrow->Intialize();
    arrow->target = enemy.Get();
    driver.Frame();
    arrow->DoUpdate();
    EXPECT_FLOAT_EQ(arrow->img->Rotation(), -90);
    EXPECT_EQ(arrow->Position(), Vec2(700, 960));
    EXPECT_FALSE(arrow->img->IsActive());

    enemy->SetPosition({-10, 10});
    arrow->DoUpdate();
    // Up is 0 degrees, so up and to the left is 45, as the right was -90 before. The position is
    // clamped: 540 - 1600 gives 0 and 960 + 1600 gives 1920.
    EXPECT_FLOAT_EQ(arrow->img->Rotation(), 45);
    EXPECT_EQ(arrow->Position(), Vec2(0, 1920));
    EXPECT_TRUE(arrow->img->IsActive());
}

TEST_F(BattleLoop, AFrameCutShortByAnErrorAddsAndCountsNothingTwice) {
    driver.errors.Allow("QVERRUPDATE");
    const auto victim = PlaceDummy<EnemySnake>({5, 0});
    driver.Frame();
    // Each listener has its own copy of the flag, so each throws once and two errors are expected.
    // The flag is set before the throw; otherwise every frame would fail.
    const auto failOnce = [failed = false](auto&&) mutable {
        if (!std::exchange(failed, true)) throw std::runtime_error("broken gear");
    };
    // One before the wait lists are applied, and one in the middle of that.
    CoreGame::doSomethingUpdatePlayer.Add(failOnce);
    CoreGame::doUpgradePerSkill.Add(failOnce);
    victim->Kill();
    PlaceDummy<EnemyBee>({6, 0});
    Drop(TypeItem::CrystalsSmall, {9, 9});
    driver.Wait(0.1f);

    EXPECT_EQ(driver.errors.Count("broken gear"), 2);
    // The kill is counted once, and the bee alone is left in allCharacter: the victim is gone and
    // the newcomer was not added again when the broken frame's work was taken up.
    EXPECT_EQ(core->countEmenyDead, 1);
    EXPECT_EQ(core->allCharacter.Count(), 1);
    EXPECT_EQ(core->allItem.Count(), 1);
}

TEST_F(BattleLoop, APauseHoldsEverythingStill) {
    // A real enemy rather than a dummy, as it has to walk towards the hero again after the pause.
    const auto enemy = Place<EnemySnake>({5, 0});
    const auto crystal = Drop(TypeItem::CrystalsSmall, {5, 5});
    driver.Wait(0.2f);
    Do("away 5");
    ASSERT_EQ(core->statusGame, TypeStatusGame::Pause) << "coming back pauses the battle";
    const Vec2 enemyAt = enemy->Position();
    const Vec2 crystalAt = crystal->Position();
    driver.Wait(1);
    EXPECT_EQ(enemy->Position(), enemyAt);
    EXPECT_EQ(crystal->Position(), crystalAt);

    core->ResumeGame();
    driver.Wait(0.5f);
    EXPECT_LT(enemy->Position().x, enemyAt.x - 0.3f);
}

TEST_F(BattleLoop, TheOldestPickupsGiveWayBeyondEightHundred) {
    const auto oldest = Drop(TypeItem::ItemBox, {20, 0});
    // The box and 799 crystals make 800, which still fit; the next crystal is the 801st and costs
    // the box its place. All lie 20 units away, out of the hero's reach.
    for (int i = 0; i < 799; ++i) {
        Drop(TypeItem::CrystalsSmall, {20, 0});
    }
    driver.Wait(0.1f);
    EXPECT_TRUE(oldest->IsActive());

    Drop(TypeItem::CrystalsSmall, {20, 0});
    driver.Wait(0.1f);
    EXPECT_FALSE(oldest->IsActive());
    EXPECT_EQ(core->allItem.Count(), 800);
}

TEST_F(BattleLoop, APickupIsCollectedOnlyAfterItsHop) {
    Drop(TypeItem::CrystalsNormal, {0, 0});
    driver.Wait(0.8f);
    EXPECT_EQ(core->levelUpMng->expCurr, 0);
    driver.Wait(0.5f);
    EXPECT_EQ(core->levelUpMng->expCurr, 3);
    EXPECT_TRUE(core->allItem.empty());
}

// The battlefield is drawn in layers. A carpet of crystals lies under the crowd: every kind of pickup, also
// one lower on the screen and so nearer the viewer, is drawn before an enemy, a mini-boss, a boss or the hero
// that stands on it. The hero is drawn over its own shots, however many skills it has, and under the enemies'
// shots.
TEST_F(BattleLoop, TheBattlefieldIsDrawnInLayers) {
    List<Ref<BaseCharacter>> creatures = {hero};
    for (TypeEnemy kind : {TypeEnemy::Snake, TypeEnemy::MiniBossBee, TypeEnemy::BossBee}) {
        // The pool of a kind is made before an enemy is taken from it.
        core->levelSpawnMng->CreatePool(kind);
        creatures.push_back(core->levelSpawnMng->GetEmemy(kind));
    }
    // Until the boss has come down.
    driver.Wait(3);
    const Vec2 spot = hero->Position();
    for (const auto& creature : creatures) {
        creature->SetPosition(spot);
    }
    List<Ref<BaseItem>> pickups;
    for (TypeItem kind : EnumValues<TypeItem>()) {
        if (kind != TypeItem::None) pickups.push_back(Drop(kind, spot + Vec2(0, -0.5f)));
    }
    // Speed and lifetime are set before Initlize, so that the shot starts at rest and is still
    // there when the frame is drawn.
    const auto Still = [&](auto bullet) {
        bullet->speed = 0;
        bullet->timeLife = 1;
        bullet->Initlize();
        return bullet;
    };
    const Ref<BaseBullet> heroShot = Still(core->Spawn<BulletKnockBack>(spot + Vec2(-1.5f, -0.5f)));
    const Ref<BaseBullet> enemyShot = Still(core->Spawn<BulletEnemy>(spot + Vec2(1.5f, 0.5f)));
    driver.Frame();

    DrawList list;
    list.Collect();
    // Answers the places in the draw list, in drawing order, of the graphics under `owner`; a
    // higher place is drawn later and so on top. `onlyDrawings` keeps just the Cutout graphics.
    const auto drawnUnder = [&](const Node& owner, bool onlyDrawings) {
        List<int> found;
        for (int i = 0; i < static_cast<int>(list.Items().size()); ++i) {
            const Graphic& drawn = *list.Items()[i].graphic;
            if (drawn.node->IsUnder(owner) && (!onlyDrawings || ComponentClass::IsA<Cutout>(drawn)))
                found.push_back(i);
        }
        return found;
    };
    int lastOfPickups = -1;
    for (const auto& pickup : pickups) {
        if (!pickup) continue;
        for (int i : drawnUnder(*pickup->node, false)) {
            lastOfPickups = std::max(lastOfPickups, i);
        }
    }
    // Were no pickup drawn, this would still be -1 and each comparison below would pass without
    // proving anything.
    ASSERT_GE(lastOfPickups, 0);
    for (const auto& creature : creatures) {
        const List<int> drawings = drawnUnder(*creature->node, true);
        ASSERT_EQ(drawings.Count(), 1) << creature->ClassName();
        EXPECT_LT(lastOfPickups, drawings[0]) << creature->ClassName();
    }
    const int heroAt = drawnUnder(*hero->node, true)[0];
    const List<int> heroShotDrawn = drawnUnder(*heroShot->node, false);
    const List<int> enemyShotDrawn = drawnUnder(*enemyShot->node, false);
    ASSERT_FALSE(heroShotDrawn.empty());
    ASSERT_FALSE(enemyShotDrawn.empty());
    // The last part of the hero's shot and the first part of the enemy's are compared, so the rule
    // holds for all parts of both.
    EXPECT_LT(heroShotDrawn.back(), heroAt);
    EXPECT_GT(enemyShotDrawn.front(), heroAt);
}

TEST_F(BattleLoop, AMagnetPullsCrystalsAndGoldButLeavesCratesToBeShot) {
    Drop(TypeItem::CrystalsSmall, {12, 0});
    Drop(TypeItem::ItemGold, {-12, 0});
    Drop(TypeItem::ItemHealth, {0, 12});
    Drop(TypeItem::ItemBox, {0, -12});
    const auto crate = Drop(TypeItem::ItemBoxRandom, {2, 0});
    Drop(TypeItem::ItemMaget, {0, 0});
    driver.Wait(2.5f);
    EXPECT_EQ(core->levelUpMng->expCurr, 1);
    EXPECT_EQ(core->resourceGame.gold, 10);
    // The health, the box and the crate remain; the crystal, the gold and the magnet itself are
    // gone.
    EXPECT_EQ(core->allItem.Count(), 3);

    // The dummy gives the hero a target in line behind the crate, so that a shot at it meets the
    // crate on the way.
    PlaceDummy<EnemySnake>({3, 0});
    hero->pauseWeapon = false;
    EXPECT_TRUE(driver.WaitUntil(4, [&] { return !crate->IsActive(); }));
}

TEST_F(BattleLoop, TheTimedGiftPushesEnemiesAsideAndOpensOnlyOnceItHasLanded) {
    int opened = 0;
    const auto gift = core->Spawn<ItemBoxIAP>();
    gift->Initlize();
    gift->action = [&] { ++opened; };
    EXPECT_NEAR(Length(gift->Position()), 2, 0.001);
    // The dummy starts on the gift's side at 3 units from the centre, one beyond the gift, and
    // must end at 6, which is 4 from the gift.
    const auto enemy = PlaceDummy<EnemySnake>(gift->Position() * 1.5f);
    hero->SetPosition(gift->Position());
    driver.Wait(1.95f);
    EXPECT_EQ(opened, 0);
    driver.Wait(0.3f);
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(Length(enemy->Position()), 6, 0.05);
}

TEST_F(BattleLoop, OnlyCampaignBattlesOfferTheTimedGiftWhichOpensABoxPopup) {
    const auto gifts = [this] {
        List<Ref<ItemBoxIAP>> found;
        for (const auto& item : core->allItem) {
            if (item.As<ItemBoxIAP>()) found.push_back(item.As<ItemBoxIAP>());
        }
        return found;
    };
    // The first box is due within three minutes.
    core->levelSpawnMng->timeUpdate = 180;
    driver.Wait(0.1f);
    ASSERT_EQ(gifts().Count(), 1);
    hero->SetPosition(gifts()[0]->Position());
    driver.Wait(2.5f);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Pause);
    EXPECT_TRUE(drive::screen::Shows("PopupRandomBoxPerk") ||
                drive::screen::Shows("PopupBoxRandomEquipment"));

    Do("battle Destroyer 1 0 CharacterFighter");
    // The lambda reads `core` through `this`, so fetching the new battle here makes gifts() look
    // there too.
    core = CoreGame::Instance();
    core->levelSpawnMng->timeUpdate = 180;
    driver.Wait(1);
    EXPECT_TRUE(gifts().empty());
}

TEST_F(BattleLoop, ABossDropsADesignAndAGearPieceThatFlyToTheHero) {
    core->SpawnFrag(*PlaceDummy<EnemySnake>({12, 0}));
    driver.Wait(1.5f);
    ASSERT_EQ(core->resourceGame.fragments.Count(), 2);
    EXPECT_GE(core->resourceGame.fragments[0], TypeFragment::WeaponDesign);
    EXPECT_LT(core->resourceGame.fragments[1], TypeFragment::WeaponDesign);
}

TEST_F(BattleLoop, EachLevelGainedGivesOnePickAndOneHeal) {
    CtrlLevelUp& levels = *core->levelUpMng;
    levels.UpGradeExp = {10, 30, 60};
    hero->BonusSkillPoint.restoreHpWhenLevelUp = 10;
    hero->hpCurr = 1;
    // 45 passes the thresholds 10 and 30 but not 60: level 3 with two picks, and two heals of 10
    // percent each. Starting from 1 health leaves room for the whole of both.
    core->AddExp(45);
    EXPECT_EQ(CountPicks(), 2);
    EXPECT_EQ(levels.level, 3);
    EXPECT_NEAR(hero->hpCurr, 1 + hero->GetHp() * 0.2f, 0.01);

    // With this modifier one level gives two picks but still a single heal, so the sum goes from
    // 0.2 to 0.3 of the full health.
    levels.countIncrePerk = 2;
    levels.LevelUp();
    EXPECT_EQ(CountPicks(), 2) << "a free level at the table's end, under the two-pick modifier";
    EXPECT_EQ(levels.level, 4);
    EXPECT_NEAR(hero->hpCurr, 1 + hero->GetHp() * 0.3f, 0.01);
}

TEST_F(BattleLoop, TheLevelCounterReadsItsBandsAndGrowsItsTableAtTheEnd) {
    CtrlLevelUp& levels = *core->levelUpMng;
    // The table grows by the last band of the experience resource.
    const int lastBand = levels.UpGradeExp.back() - levels.UpGradeExp[levels.UpGradeExp.Count() - 2];
    levels.UpGradeExp = {10, 30, 60};
    levels.expCurr = 12;
    float amount = 0;
    // 12 lies in the band from 10 to 30: level 2, with (12 - 10) / 20 = 0.1 of it filled.
    EXPECT_EQ(levels.GetLevel(amount), 2);
    EXPECT_FLOAT_EQ(amount, 0.1f);
    EXPECT_EQ(levels.BandWidth(), 20);

    levels.expCurr = 5;
    levels.LevelUp();
    EXPECT_EQ(levels.expCurr, 25) << "a free level adds the width of the band above";

    levels.level = 3;
    // Level 3 stands at the end of a table of three, so reading it appends one more threshold, as
    // wide above 60 as lastBand.
    levels.GetLevel(amount);
    EXPECT_EQ(levels.UpGradeExp, (List<int>{10, 30, 60, 60 + lastBand}));
}

// A free level adds the width of the band above; a narrower one would leave the hero short of it.
TEST_F(BattleLoop, TheExperienceTableHasNoBandNarrowerThanTheOneBelow) {
    const List<int>& thresholds = core->levelUpMng->UpGradeExp;
    ASSERT_GE(thresholds.Count(), 2);
    for (int i = 1; i < thresholds.Count(); ++i) {
        // The first band starts at 0, so the second is measured against thresholds[0] itself. {10,
        // 30, 60} has widths of 10, 20 and 30 and passes; equal widths would pass too.
        const int below = thresholds[i - 1] - (i == 1 ? 0 : thresholds[i - 2]);
        EXPECT_GE(thresholds[i] - thresholds[i - 1], below) << "the band of level " << i + 1;
    }
}

TEST_F(BattleLoop, TextsBeyondThePoolRestartTheOldestAndAreListedOnce) {
    driver.Wait(2);
    ASSERT_TRUE(core->allEff.empty());
    // Fills the pool of 120 exactly. The gold text shown 0.3 s later therefore restarts the oldest
    // one, so the count stays 120, and it is the only text left once the others have run out.
    for (int i = 0; i < 120; ++i) {
        core->ShowText("old", colors::kWhite);
    }
    driver.Wait(0.3f);
    EXPECT_EQ(core->AddGold(2.5f), 2.5f);
    driver.Frame();
    EXPECT_EQ(core->allEff.Count(), 120);

    driver.Wait(0.2f);
    ASSERT_EQ(core->allEff.Count(), 1);
    EXPECT_EQ(core->allEff[0]->node->GetInChildren<Label>()->text, "+2.5 Gold");
    EXPECT_EQ(core->resourceGame.gold, 2);
}

TEST_F(BattleLoop, AnEffectForgetsTheCharacterOfItsLastUse) {
    const auto enemy = PlaceDummy<EnemySnake>({5, 0});
    const auto first = GameEff::ShowEff(*enemy);
    const auto shadow = core->Shadown(*enemy->node, {0, 0}, {1, 1});
    driver.Wait(2.2f);
    const auto second = GameEff::ShowEff<EffExplosion>(Vec2{-3, 0});
    // The test needs the same pooled object twice. Its first use followed the enemy at x 5; had it
    // kept that character, it would be drawn away from x -3.
    ASSERT_EQ(first, second);
    driver.Wait(1.5f);
    EXPECT_EQ(second->Position(), Vec2(-3, 0));
    EXPECT_TRUE(second->IsActive());

    enemy->Kill();
    driver.Wait(0.1f);
    EXPECT_FALSE(shadow->IsActive());
}

TEST_F(BattleLoop, AShakeEndsWithTheCameraBackOnItsFollower) {
    hero->SetPosition({3, 2});
    Node& camera = *Camera::Main()->node;
    GameEff::ShakeScreen();
    driver.Wait(0.5f);
    EXPECT_NE(camera.LocalPosition(), Vec2(0, 0));
    driver.Wait(0.7f);
    // A local position of zero means that the camera sits exactly on the node it hangs from, which
    // follows the hero.
    EXPECT_EQ(camera.LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(camera.Position(), hero->Position());
}

using BattleSceneAlone = EngineTest;

// As when a developer opens the scene by itself: nobody else sets the battle up.
TEST_F(BattleSceneAlone, PlaysTheFirstSurvivalLevelWithTheFighter) {
    // The sounds live in the start scene.
    errors.Allow("SoundManager");
    engine->OpenScene(kBattleScene);
    Run(3);
    const Ref<CoreGame> core = CoreGame::Instance();
    ASSERT_TRUE(core && core->IsSetUp());
    // No menu has chosen a battle, so these are the values the class has by default.
    EXPECT_EQ(CoreGame::typeChallenge, TypeChallenge::Survior);
    EXPECT_EQ(std::pair(CoreGame::chapterGame, CoreGame::levelGame), std::pair(1, 0));
    EXPECT_EQ(core->PlayerCharacter->ClassName(), "CharacterFighter");
    EXPECT_NEAR(core->levelSpawnMng->timeUpdate, 3, 0.05);
    EXPECT_FALSE(core->allCharacter.empty());
}

}  // namespace
}  // namespace game
