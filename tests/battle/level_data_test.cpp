#include <numeric>

#include "battle/waves/data_level.h"
#include "engine/io/content.h"
#include "support/engine_test.h"

namespace game {
namespace {

using LevelData = EngineTest;

DataLevel Parse(const std::string& json) {
    return DataLevel::Load(Data::FromJson(json, "Level.json"));
}

TEST_F(LevelData, ListsAreReadFromTheirTexts) {
    const DataLevel level = Parse(R"({"EnemyGrowth": "1.5,1.2-2,1.4", "unknown": [1], "dataChapter": [
        {"callListEnemy": "1-9999", "statsEnemy": "100,10-250,20", "quantityEnemyFromList": "7-1"},
        {"timeAutoDie": "12", "timeUpdateSpawn": -1, "callListEnemy": ""}]})");

    EXPECT_EQ(level.powerUp, 1);
    EXPECT_EQ(level.mEnemyGrowth[1].atk, 1.4f);
    EXPECT_EQ(level.dataChapter[0].mCallListEnemy, (List<TypeEnemy>{TypeEnemy::Snake, kRandomBoss}));
    EXPECT_EQ(level.dataChapter[0].mStatsEnemy[1].hp, 250);
    EXPECT_EQ(level.dataChapter[1].mTimeAutoDead, 12);
    EXPECT_FALSE(level.dataChapter[1].HasRandomSpawns());
    EXPECT_TRUE(level.dataChapter[1].mCallListEnemy.empty());
}

TEST_F(LevelData, AMistakeNamesItsFileWaveAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(, {"chanceDropCrystals": "10--90"})", "wave 1: chanceDropCrystals: '' is not a whole number"},
        {R"(, {"timing": 1.5})", "wave 1: timing: '1.5' is not a whole number"},
        {R"(, {"statsEnemy": "100"})", "wave 1: statsEnemy: '100' is not a pair"},
        {R"(, {"callListEnemy": [1]})", "wave 1: callListEnemy: expected a number or a text"},
        {R"(, {"callListEnemy": "1-2", "statsEnemy": "5,5"})", "wave 1: statsEnemy: has fewer entries"},
        {"", "dataChapter: needs at least two waves"},
    };
    for (const auto& [secondWave, message] : cases) {
        try {
            Parse(fmt::format(R"({{"dataChapter": [{{}}{}]}})", secondWave));
            ADD_FAILURE() << "accepted " << secondWave;
        } catch (const ContentError& error) {
            const std::string what = error.what();
            EXPECT_TRUE(what.starts_with("Level.json")) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

int Sum(const List<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

TEST_F(LevelData, EveryCampaignLevelCanBePlayedThrough) {
    const List<std::string> paths = Content::Paths("DataLevel", ".json");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const DataLevel level = DataLevel::Load(Content::Json(path));
        int previousStart = -1;
        for (const DataChapter1& wave : level.dataChapter) {
            SCOPED_TRACE(fmt::format("{} at {} s", path, wave.timing));
            EXPECT_GT(wave.timing, std::exchange(previousStart, wave.timing));
            EXPECT_GE(wave.actionZoomMap, 100);
            EXPECT_LE(wave.totalEnemy, 300);
            EXPECT_EQ(Sum(wave.mChanceIDEnemySpawn), wave.HasRandomSpawns() ? 100 : 0);
            EXPECT_TRUE(wave.mSpecialIDEnemy.empty() || wave.moveSpeed >= 120);
            for (const auto& kinds : {wave.mCallListEnemy, wave.mAutoSpawIDEnemy, wave.mSpecialIDEnemy}) {
                for (const TypeEnemy kind : kinds) {
                    EXPECT_TRUE(FindInRoster(kind) && level.PvE_Battle_All_Enemy.Contains(kind))
                        << ToInt(kind);
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
