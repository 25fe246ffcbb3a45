/*
 * Checks how level JSON becomes a DataLevel. One test loads a sound level and compares the lists
 * that come out of its texts, where hyphens part the entries and commas part the two halves of a
 * pair. The other feeds in broken levels and compares the wording of the error. Both go through
 * Parse, which passes the name Level.json along with the JSON, so error messages are expected to
 * begin with it.
 */
#include "battle/waves/data_level.h"
#include "engine/core/data.h"
#include "support/engine_test.h"

namespace game {
namespace {

using LevelData = EngineTest;

DataLevel Parse(const std::string& json) {
    return DataLevel::Load(Data::FromJson(json, "Level.json"));
}

TEST_F(LevelData, ListsAreReadFromTheirTexts) {
    const DataLevel level = Parse(R"({"EnemyGrowth": "1.5,1.2-2,1.4", "powerUp": 0, "unknown": [1],
        "randomPowerEnemy": "90-110", "dataChapter": [
        {"callListEnemy": "1-9999", "statsEnemy": "100,10-250,20", "quantityEnemyFromList": "7-1",
         "startsHero": "3-4", "atkEnemy": "7"},
        {"timeAutoDie": "12", "timeUpdateSpawn": -1, "callListEnemy": ""}]})");

    // The text gives 0, which loads as 1. The field named unknown does not stop the load.
    EXPECT_EQ(level.powerUp, 1);
    EXPECT_EQ(level.mEnemyGrowth[1].atk, 1.4f);
    EXPECT_EQ(level.dataChapter[0].mCallListEnemy, (List<TypeEnemy>{TypeEnemy::Snake, kRandomBoss}));
    EXPECT_EQ(level.dataChapter[0].mStatsEnemy[1].hp, 250);
    EXPECT_EQ(level.dataChapter[1].mTimeAutoDead, 12);
    EXPECT_EQ(level.mRandomPowerEnemy, (List<int>{90, 110}));
    EXPECT_EQ(level.dataChapter[0].mStartsHero, (List<int>{3, 4}));
    EXPECT_EQ(level.dataChapter[0].mAtkEnemy, (List<int>{7}));
    EXPECT_FALSE(level.dataChapter[1].HasRandomSpawns());
    // An empty text is an empty list, while an empty entry inside a list, as in 10--90, is an
    // error.
    EXPECT_TRUE(level.dataChapter[1].mCallListEnemy.empty());
}

TEST_F(LevelData, AMistakeNamesItsFileWaveAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(, {"chanceDropCrystals": "10--90"})", "wave 1: chanceDropCrystals: '' is not a whole number"},
        {R"(, {"timing": 1.5})", "wave 1: timing: '1.5' is not a whole number"},
        {R"(, {"statsEnemy": "100"})", "wave 1: statsEnemy: '100' is not a pair"},
        {R"(, {"autoSpawIDEnemyStats": "40,4-100.5,10"})",
         "autoSpawIDEnemyStats: '100.5' is not a whole number"},
        {R"(], "EnemyGrowth": "1.5,1-2", "x": [)", "EnemyGrowth: '2' is not a pair"},
        {R"(, {"callListEnemy": [1]})", "wave 1: callListEnemy: expected a number or a text"},
        {R"(, {"callListEnemy": "1-2", "statsEnemy": "5,5"})", "wave 1: statsEnemy: has fewer entries"},
        {R"(, {"dropHeartOrGold": "10-10-10"})", "wave 1: dropHeartOrGold: has more than two entries"},
        {"", "dataChapter: needs at least two waves"},
        {", 7", "dataChapter: wave 1: expected the fields of a wave"},
        {R"(, {"specialIDEnemy": "1-60"})", "wave 1: specialIDEnemy: '60' is no enemy"},
        {R"(], "listBoss2Random": "13-9999", "x": [)", "listBoss2Random: '9999' is no enemy"},
        {R"(], "Type_Map": 5, "x": [)", "Type_Map: '5' is no kind of map"},
    };
    for (const auto& [secondWave, message] : cases) {
        try {
            // The case lands after an empty first wave: ', {"timing": 1.5}' gives two waves, and
            // the second is reported as wave 1. Cases that open with ] close the wave list early
            // to reach the level's own fields, and their "x": [ takes up the bracket left over.
            Parse(fmt::format(R"({{"dataChapter": [{{}}{}]}})", secondWave));
            ADD_FAILURE() << "accepted " << secondWave;
        } catch (const ContentError& error) {
            const std::string what = error.what();
            EXPECT_TRUE(what.starts_with("Level.json")) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace game
