/*
 * Plays the challenge modes through driver commands and checks what each does to the hero, the
 * enemies, the items and the clock. Most tests write their own small level with Play, which starts
 * the battle on it; DrawForToday has to come before Play, as the battle is built from the day's
 * draw. Begin refreshes core, hero and director, which the checks then read. The last tests call
 * Begin alone and so run on the game's own levels.
 */
#include <filesystem>
#include <fstream>

#include "battle/core/ctrl_level_up.h"
#include "battle/core/followers.h"
#include "battle/core/items.h"
#include "battle_screens/perks/gacha_controller.h"
#include "engine/io/content.h"
#include "hero/skills/base_skill.h"
#include "hero/skills/passive_skills.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/progress/game_progress.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

using enum TypeChallenge;

class Modes : public ArenaTest {
protected:
    void SetUp() override { StartAtHome(); }

    // Fetches core, hero and director again each time, because a test may start several battles
    // and the pointers of the last one would no longer describe the one being played.
    void Begin(TypeChallenge mode, int level) {
        Do(fmt::format("battle {} 1 {} CharacterFighter", EnumName(mode), level));
        core = CoreGame::Instance();
        hero = core->PlayerCharacter;
        director = core->levelSpawnMng;
    }

    // Plays these waves in place of the level `file`, for a player at the second map: there enemies grow to
    // three times the HP and twice the attack. The hero neither fights, collects nor dies.
    void Play(TypeChallenge mode, const std::string& file, const List<std::string>& waves) {
        // The 0 before .json is the level that Begin asks for below. DrawForToday sets mFile to 0
        // to match it.
        const std::filesystem::path path = content_.Path() + "/ModeChallenge/" + file + "0.json";
        std::filesystem::create_directories(path.parent_path());
        // Each wave is a list of fields without braces. The separator closes one wave and opens
        // the next with the same zoom, so the first wave's zoom is written here and the others
        // come from Join.
        std::ofstream(path) << fmt::format(
            R"({{"powerUp": 1.5, "EnemyGrowth": "1,1-3,2", "statsHero": "1000-100-50", "PvE_Battle_All_Enemy": "1",
                 "listBoss2Random": "13", "listMiniBoss2Random": "8-9-10-22-26",
                 "dataChapter": [{{"actionZoomMap": 100, {}}}]}})",
            Join(waves, R"(}, {"actionZoomMap": 100, )"));
        // The folder must be a content root, and the player's map must be set, before Begin loads
        // the level. With mMaxMap at 1 the second growth pair, 3,2, applies.
        Content::AddRoot(content_.Path());
        User::Instance()->mGamePrg->mMaxMap = 1;
        Begin(mode, 0);
        Do("immortal on");
        hero->pauseWeapon = true;
        hero->raidusCollect = 0;
        // Lets the first wave put its enemies on the field, so that a test can read Stats right
        // after Play.
        driver.Frame();
    }

    void DrawForToday(TypeDailyChallenge forHero, TypeDailyChallenge forEnemies) {
        DailyChallenge& day = *User::Instance()->mDailyChalenge;
        // InitData runs first so that the values set below replace what it fills in. The powers
        // are percentages: 80 turns the hero's 1000 HP into 800, and 200 doubles the enemies.
        day.InitData();
        day.mFile = 0;
        day.mPowerHero = 80;
        day.mPowerEne = 200;
        day.mIdBuffHero = forHero;
        day.mIdBuffEnemy = forEnemies;
    }

    // With Play's level these enemies come out at 100 x 3 x 1.5 = 450 HP and 10 x 2 x 1.5 = 30
    // attack.
    static std::string Group(int kind, int count) {
        return fmt::format(R"("callListEnemy": "{}", "quantityEnemyFromList": "{}", "statsEnemy": "100,10")",
                           kind, count);
    }
    // One random spawn, and no other for a long time.
    static std::string OneSpawn(int kind) {
        // The two stat pairs differ so that a test can tell which one a mode uses: Survior starts
        // from 11,3 and Destroyer from 10,4.
        return fmt::format(R"("timeUpdateSpawn": 99, "countUpdateEnemy": 1, "totalEnemy": 99,
                              "autoSpawIDEnemy": "{}", "chanceIDEnemySpawn": "100",
                              "autoSpawIDEnemyStats": "10,4", "statsEnemyAutoSpawn": "11,3")",
                           kind);
    }
    // A negative timeUpdateSpawn turns random spawns off, so the wave brings only the groups added
    // to it.
    static std::string Quiet(int timing) {
        return fmt::format(R"("timing": {}, "timeUpdateSpawn": -1)", timing);
    }

    // HP and attack of each enemy on the field, weakest first.
    List<std::pair<float, float>> Stats() const {
        List<std::pair<float, float>> stats;
        for (const auto& enemy : core->allCharacter) {
            stats.push_back({enemy->hpCurr, enemy->atkCurr});
        }
        // Pairs sort by HP and then by attack, which frees the expected lists from the order of
        // spawning.
        std::ranges::sort(stats);
        return stats;
    }
    template <class Item>
    int Count() const {
        return std::ranges::count_if(core->allItem,
                                     [](const auto& item) { return bool(item.template As<Item>()); });
    }
    static bool IsDark() { return FindFirst<Dark>()->node->Child(0).IsActive(); }

    Ref<LevelSpawnMng> director;

private:
    TempFolder content_;
};

using StatList = List<std::pair<float, float>>;

TEST_F(Modes, SurviorEnemiesGrowTwiceOverAndDieOfOldAge) {
    Play(Survior, "BacThaySinhTon/Surivor",
         {R"("timeAutoDie": "4", "turnBoss": 1, )" + Group(1, 1) + ", " + OneSpawn(1),
          R"("timeAutoDie": "2", )" + Quiet(61) + ", " + Group(1, 1)});
    Do("wait 1.5");
    EXPECT_EQ(hero->GetHp(), 1000);
    EXPECT_EQ(hero->GetDef(), 50);
    EXPECT_EQ(core->typeModeGamePlay, TypeModeGamePlay::Infinite);
    // (3 + 1.5) x 11 is cut to 49 and (2 + 1.5) x 3 to 10, before growth and power-up count again.
    EXPECT_EQ(Stats(), (StatList{{220.5f, 30}, {450, 30}}));
    EXPECT_EQ(Count<ItemHealth>(), 1);

    // Five seconds have now passed, beyond the timeAutoDie of 4. The field is empty, but the
    // battle goes on because a wave is still to come.
    Do("wait 3.5");
    EXPECT_EQ(director->CountEnemy(), 0);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    // The last wave is due at 61 and about 5 seconds are gone, so 57 more are enough.
    ASSERT_TRUE(driver.WaitUntil(57, [&] { return director->isEndWave; }));
    EXPECT_EQ(Count<ItemHealth>(), 2);

    // One that cannot be aimed at still stands between the hero and the victory.
    driver.Frame();
    core->allEnemys[0]->canTarget = false;
    Do("wait 1");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
    Do("until 5 PopupVictory");
}

TEST_F(Modes, SuperBigShowersCrystalsWhileABossHoldsTheClock) {
    Play(SuperBig, "SieuToKhongLo/data5Boss",
         {R"("turnBoss": 1, "countDropCrystals": 5, "timeDropCrystals": 3, "chanceDropCrystals": "0-100", )" +
              Group(9999, 2) + ", " + OneSpawn(1),
          Quiet(1)});
    // Only the two bosses are there: the random spawn that the wave also lists adds nobody.
    EXPECT_EQ(Stats(), (StatList{{450, 30}, {450, 30}}));
    Do("wait 2");
    EXPECT_EQ(director->CountEnemy(), 2);
    EXPECT_EQ(core->allCharacter[0]->AsEnemy()->typeItem, TypeItem::None);
    EXPECT_EQ(Count<ItemExpSmall>(), 5);
    // Five crystals fall at the start and five more after 3 seconds, so 4 seconds show ten. They
    // stay countable because Play sets the hero's collecting radius to 0.
    Do("wait 2");
    EXPECT_EQ(Count<ItemExpSmall>(), 10);
    // The second wave is due at 1, but the clock has not left 0 while the bosses live.
    EXPECT_EQ(director->timeUpdate, 0);
    EXPECT_EQ(core->typeModeGamePlay, TypeModeGamePlay::Square);
}

TEST_F(Modes, DestroyerOpensWithAFullHandAndDropsHeartsBesideTheHero) {
    Play(Destroyer, "TanPhaHuyDiet/TPHD_Easy",
         {R"("timeDropItem": 0.5, "dropHeartOrGold": "0-100", )" + Group(8888, 4) + ", " + OneSpawn(9999),
          Quiet(99)});
    const GachaController& perks = *GachaController::Instance();
    EXPECT_EQ(perks.GetLevelOfPerk(perks.idDefault), 6);
    ASSERT_EQ(hero->allSkillsCurr.Count(), 6);
    ASSERT_EQ(hero->allSkillsPassiveGameCurr.Count(), 6);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(perks.GetLevelOfPerk(ToInt(hero->allSkillsCurr[slot]->typeSkill)), 6);
        EXPECT_EQ(perks.GetLevelOfPerk(ToInt(hero->allSkillsPassiveGameCurr[slot]->type)), 5);
    }

    Do("wait 0.4");
    // The weakest is the random spawn, 10 x 3 x 1.5 = 45 HP and 4 x 2 x 1.5 = 12 attack.
    EXPECT_EQ(Stats(), (StatList{{45, 12}, {450, 30}, {450, 30}, {450, 30}, {450, 30}}));
    // The level lists five mini bosses, yet a group gets one draw for all its members, so its
    // first and fourth share a class.
    EXPECT_EQ(typeid(*core->allCharacter[0]), typeid(*core->allCharacter[3]));
    EXPECT_GE(Count<ItemHealth>(), 1);
    EXPECT_NEAR(Distance(core->allItem[0]->Position(), hero->Position()), 3, 1);
}

TEST_F(Modes, GoldFarmPaysOnceForEveryEnemyThatLeaves) {
    Play(GoldFarm, "ThoSanTienThuong/dataFarmMoneyEasy",
         {R"("chanceDropGold": "0-0-100", "countDropGold": "0-5-7", )" + Quiet(0) + ", " + Group(1, 3),
          Quiet(99)});
    EXPECT_EQ(core->allEnemys[0]->GetHpMax(), 450);
    // One enemy runs out of HP and another is killed outright. Either way leaves one gold item,
    // and the third enemy, still alive, leaves none.
    core->allEnemys[0]->hpCurr = 0;
    core->allEnemys[1]->Kill();
    Do("wait 1.5");
    ASSERT_EQ(Count<ItemGold>(), 2);
    // Chances and amounts pair up by position: 0-0-100 picks the third entry, and the third amount
    // in 0-5-7 is 7.
    EXPECT_EQ(core->allItem[0].As<ItemGold>()->gold, 7);
}

TEST_F(Modes, TheDaysPowersAndModifiersShapeAllButTheFirstWave) {
    DrawForToday(TypeDailyChallenge::Revival, TypeDailyChallenge::PerkX2HpMonster);
    Play(DailyChallenage, "DailyChallenge/dailyChallenge_rd_",
         {Quiet(0) + ", " + Group(1, 1), R"("timing": 1, )" + Group(1, 1) + ", " + OneSpawn(1), Quiet(99)});
    Do("wait 1.5");
    EXPECT_EQ(hero->hpCurr, 800);
    EXPECT_EQ(hero->GetAtk(), 80);
    EXPECT_EQ(hero->GetDef(), 40);
    EXPECT_EQ(hero->countRevival.Count(), 1);
    // The random spawn has (2 x 3 + 1) x 10; the groups have 1.5 x 3 x 100, then 2 x 3 x 100.
    EXPECT_EQ(Stats(), (StatList{{70, 16}, {450, 30}, {600, 40}}));
}

TEST_F(Modes, FastTimeHurriesTheWavesButNotTheCrate) {
    DrawForToday(TypeDailyChallenge::BonusExp, TypeDailyChallenge::FastTime);
    Play(DailyChallenage, "DailyChallenge/dailyChallenge_rd_",
         {R"("timeDropRB": 4, "radiusDropRB": 60, )" + Quiet(0), Quiet(99)});
    ASSERT_TRUE(driver.WaitUntil(5, [&] { return Count<ItemRandom>() == 1; }));
    // The crate falls after 4 real seconds, by which time the doubled wave clock reads 8.
    EXPECT_NEAR(director->timeUpdate, 8, 0.1);
}

TEST_F(Modes, ABattleKeepsNothingOfTheModeBeforeIt) {
    DrawForToday(TypeDailyChallenge::Olaf, TypeDailyChallenge::FastTime);
    for (const TypeChallenge mode : {Survior, SuperBig, Destroyer, GoldFarm, DailyChallenage}) {
        SCOPED_TRACE(EnumName(mode));
        Begin(mode, 1);
        Do("wait 4");
        EXPECT_EQ(IsDark(), mode == Survior);

        Begin(Traditional, 1);
        EXPECT_EQ(core->countEmenyDead, 0);
        EXPECT_EQ(CoreGame::PerkDamakgeInfo.Total(), 0);
        // GetHp must still give 500 below, although only 1 HP is left.
        hero->hpCurr = 1;
        const float began = director->timeUpdate;
        Do("wait 0.5");
        // A FastTime left over from the daily challenge would advance the clock by 1 here, far
        // outside the tolerance.
        EXPECT_NEAR(director->timeUpdate - began, 0.5, 0.05);
        EXPECT_EQ(core->typeModeGamePlay, TypeModeGamePlay::Infinite);
        EXPECT_EQ(hero->GetHp(), 500);
        EXPECT_EQ(hero->GetAtk(), 30);
        EXPECT_TRUE(hero->allSkillsCurr.empty() && hero->allSkillsPassiveGameCurr.empty());
        EXPECT_EQ(GachaController::Instance()->unlockedPerks.Count(), 1);
        EXPECT_EQ(Count<ItemHealth>() + Count<ItemGold>(), 0);
        EXPECT_FALSE(IsDark());
    }
}

// The tutorial shows the ultimate once 26 enemies are within 5 units, after the first level-up.
TEST_F(Modes, TheFirstMapBringsTheTutorialsCrowdWhereverTheHeroRuns) {
    // Standing still, straight runs and a diagonal; the diagonal is normalized so that it is no
    // faster than the others.
    for (const Vec2& heading : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, -1}, Normalized(Vec2{-1, 1})}) {
        SCOPED_TRACE(fmt::format("running towards {}, {}", heading.x, heading.y));
        Begin(Traditional, 1);
        Do("autoplay on");
        ASSERT_TRUE(driver.WaitUntil(60, [&] { return director->timeUpdate > 20; }));
        EXPECT_GT(core->levelUpMng->level, 1);
        // The player still takes the cards, but no longer steers well.
        EXPECT_TRUE(driver.WaitUntil(40, [&] {
            // Takes away a step along the hero's own direction and adds one along the heading, so
            // at 3 units a second the heading wins. It is skipped while play is halted, as when
            // cards are shown.
            if (core->statusGame == TypeStatusGame::Play)
                hero->node->Translate((heading - hero->direct) * (3 * Time::kStep));
            return std::ranges::count_if(core->allEnemys,
                                         [](const auto& enemy) { return enemy->disWithCharacter < 5; }) >= 26;
        }));
        EXPECT_FALSE(hero->isDead);
        Do("autoplay off");
    }
}

class EveryMode : public Modes, public testing::WithParamInterface<TypeChallenge> {};

// The hero cannot lose, so that this holds however the levels are balanced.
TEST_P(EveryMode, IsPlayedToItsVictoryLong) {
    Begin(GetParam(), 0);
    // Victory may take up to 900 seconds. Autoplay stops before the button is awaited, so that the
    // script itself makes the tap that leads home.
    Do("immortal on\nautoplay on\nuntil 900 PopupVictory\nautoplay off\nuntil-reachable 3 "
       "PopupVictory/btnHome");
    Do("expect-texts-fit\ntap PopupVictory/btnHome\nuntil 5 PopupTopBotBar");
}

INSTANTIATE_TEST_SUITE_P(Challenges, EveryMode,
                         testing::Values(Survior, SuperBig, Destroyer, GoldFarm, DailyChallenage),
                         [](const auto& mode) { return EnumName(mode.param); });

}  // namespace
}  // namespace game
