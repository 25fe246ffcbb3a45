// Holds every level of the game to what its mode, the wave bar and the menus expect of it (docs/levels.md).
#include <numeric>
#include <set>

#include "battle/core/base_item.h"
#include "battle/waves/data_level.h"
#include "engine/io/content.h"
#include "framework/battle_support/preb_mananger.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/progress/chest_chapter.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum TypeChallenge;

// Campaign maps; a challenge level needs one growth entry for each of them.
constexpr int kMaps = 22;

int Sum(const List<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// Whether an enemy dropping by this list may leave that item.
bool Drops(const List<int>& chances, TypeItem item) {
    // The list is indexed by the item's enum value and may be shorter than the enum, so the bound
    // is tested first; an item past the end counts as not dropping.
    return ToInt(item) < chances.Count() && chances[ToInt(item)] > 0;
}

class AllLevels : public EngineTest {
protected:
    // Loads one level, holds it to the common rules and to those of `mode`, and answers the level.
    // level_ and mode_ are set before the helpers run, as they read both from there.
    DataLevel Check(const Data& json, TypeChallenge mode) {
        ++checked;
        level_ = DataLevel::Load(json);
        mode_ = mode;
        if (mode != Traditional) {
            EXPECT_EQ(level_.mEnemyGrowth.Count(), kMaps);
        }
        if (mode == Survior || mode == DailyChallenage) {
            EXPECT_EQ(level_.mStatsHero.Count(), 3);
        }
        if (mode == Survior) {
            EXPECT_EQ(level_.Type_Map, TypeModeGamePlay::Square) << "its hearts fall around the middle";
        }
        EXPECT_NE(level_.Type_Map, TypeModeGamePlay::Special);

        const List<DataChapter1>& waves = level_.dataChapter;
        for (int i = 0; i < waves.Count(); ++i) {
            const DataChapter1& wave = waves[i];
            SCOPED_TRACE(fmt::format("the wave at {} s", wave.timing));
            // The first wave comes at 0 and the times rise strictly, so two waves cannot share
            // one. The test for i == 0 also keeps waves[i - 1] from reading before the list.
            EXPECT_TRUE(i == 0 ? wave.timing == 0 : wave.timing > waves[i - 1].timing);
            CheckSpawns(wave);
            CheckKinds(wave);
            CheckDrops(wave);
            if (wave.IsBossWave() || i == waves.Count() - 1) {
                EXPECT_FALSE(wave.mCallListEnemy.Contains(TypeEnemy::Bird) ||
                             wave.mSpecialIDEnemy.Contains(TypeEnemy::Bird))
                    << "it would wander off for good";
            }
            if (mode == SuperBig) {
                // The rush knows neither formations nor random spawns; whatever a wave brings is a boss.
                EXPECT_TRUE(wave.mSpecialIDEnemy.empty());
                EXPECT_FALSE(wave.HasRandomSpawns());
                for (const TypeEnemy kind : wave.mCallListEnemy) {
                    EXPECT_EQ(RankOf(kind), EnemyRank::Boss) << ToInt(kind);
                }
            }
            EXPECT_EQ(wave.IsBossWave(), wave.actionText == WaveWarning::Boss);
            if (!wave.IsBossWave()) continue;
            EXPECT_EQ(RankOf(wave.mCallListEnemy[0]), EnemyRank::Boss);
            // The bar fills by the clock, but its boss marks are placed by counting waves.
            EXPECT_NEAR(1.0 * i / (waves.Count() - 1), 1.0 * wave.timing / waves.back().timing, 0.05);
        }
        return level_;
    }

    int checked = 0;
    // Filled by CheckKind with the enemies that levels name outright, not with random placeholders
    // or the kinds drawn for them. It keeps growing from one Check to the next.
    std::set<TypeEnemy> seen;

private:
    // The two random placeholders get their rank without the roster. Any other kind must be in it,
    // as the entry found is read without a test.
    static EnemyRank RankOf(TypeEnemy kind) {
        if (kind == kRandomBoss) return EnemyRank::Boss;
        return kind == kRandomMiniBoss ? EnemyRank::MiniBoss : FindInRoster(kind)->rank;
    }

    void CheckSpawns(const DataChapter1& wave) const {
        EXPECT_TRUE(wave.actionZoomMap >= 100 && wave.actionZoomMap <= 142) << wave.actionZoomMap;
        // Wider, and the HUD covers a hero at the square's top wall.
        const bool mayBeSquare = (mode_ != Traditional && mode_ != Survior) ||
                                 level_.Type_Map == TypeModeGamePlay::Square ||
                                 level_.Type_Map == TypeModeGamePlay::Random;
        // Destroyer, for example, is held to 120 whatever its Type_Map, while a Traditional level
        // may go up to 142 unless its map is Square or Random.
        if (mayBeSquare) {
            EXPECT_LE(wave.actionZoomMap, 120);
        }
        // The chances are shares of 100 and must use all of it, such as {70, 30}; a wave without
        // random spawns must sum to 0.
        EXPECT_EQ(Sum(wave.mChanceIDEnemySpawn), wave.HasRandomSpawns() ? 100 : 0);
        if (wave.HasRandomSpawns()) {
            EXPECT_TRUE(wave.timeUpdateSpawn > 0 && wave.countUpdateEnemy > 0);
            EXPECT_TRUE(wave.totalEnemy > 0 && wave.totalEnemy <= 300) << wave.totalEnemy;
        }
        // Survior has the stats of its random spawns in a list of its own. The lists compared
        // below run in parallel, so a forgotten entry shows as a difference in size.
        const auto& randomStats = mode_ == Survior ? wave.mStatsEnemyAutoSpawn : wave.mAutoSpawIDEnemyStats;
        EXPECT_EQ(randomStats.size(), wave.mAutoSpawIDEnemy.size());
        EXPECT_EQ(wave.mChanceIDEnemySpawn.size(), wave.mAutoSpawIDEnemy.size());
        EXPECT_EQ(wave.mStatsEnemy.size(), wave.mCallListEnemy.size());
        EXPECT_EQ(wave.mQuantityEnemyFromList.size(), wave.mCallListEnemy.size());
        EXPECT_EQ(wave.mSpecialIDEnemyStats.size(), wave.mSpecialIDEnemy.size());
        EXPECT_EQ(wave.mSpecialIDEnemyQuantity.size(), wave.mSpecialIDEnemy.size());
        EXPECT_EQ(wave.mSpecialShowIDCorner.size(), wave.mSpecialIDEnemy.size());
        for (const int side : wave.mSpecialShowIDCorner) {
            EXPECT_LE(side, 7);
            EXPECT_GE(wave.moveSpeed, 120);
        }
        if (mode_ == Survior) {
            EXPECT_GT(wave.mTimeAutoDead, 0);
        }
    }

    // Each list has its own rule on random placeholders: called enemies may use them outside
    // Traditional, though SuperBig takes just kRandomBoss; random spawns may in Destroyer alone;
    // special enemies may not.
    void CheckKinds(const DataChapter1& wave) {
        for (const TypeEnemy kind : wave.mCallListEnemy) {
            CheckKind(kind, mode_ != Traditional && (mode_ != SuperBig || kind == kRandomBoss));
        }
        for (const TypeEnemy kind : wave.mAutoSpawIDEnemy) {
            CheckKind(kind, mode_ == Destroyer);
        }
        for (const TypeEnemy kind : wave.mSpecialIDEnemy) {
            CheckKind(kind, false);
        }
    }

    // A placeholder is judged by the list it draws from, which must be filled and hold just kinds
    // of the placeholder's own rank. A named enemy must be in the roster and in the level's
    // PvE_Battle_All_Enemy.
    void CheckKind(TypeEnemy kind, bool mayBeDrawn) {
        SCOPED_TRACE(fmt::format("enemy {}", ToInt(kind)));
        if (kind == kRandomBoss || kind == kRandomMiniBoss) {
            EXPECT_TRUE(mayBeDrawn);
            const auto& list = kind == kRandomBoss ? level_.mListBoss2Random : level_.mlistMiniBoss2Random;
            EXPECT_FALSE(list.empty());
            for (const TypeEnemy drawn : list) {
                EXPECT_TRUE(FindInRoster(drawn) && RankOf(drawn) == RankOf(kind)) << ToInt(drawn);
            }
        } else {
            // ASSERT leaves CheckKind here, so an unknown kind neither enters `seen` nor reaches
            // RankOf below.
            ASSERT_TRUE(FindInRoster(kind));
            EXPECT_TRUE(level_.PvE_Battle_All_Enemy.Contains(kind));
            seen.insert(kind);
        }
        if (mode_ == Survior) {
            EXPECT_EQ(RankOf(kind), EnemyRank::Plain) << "it would never die, and the hero has no weapon";
        }
        if (mode_ == Traditional && kind == TypeEnemy::BossTreeMonster) {
            EXPECT_EQ(level_.Type_Map, TypeModeGamePlay::Square) << "it takes root at the origin";
        }
    }

    void CheckDrops(const DataChapter1& wave) const {
        EXPECT_LE(Sum(wave.mChanceDropCrystals), 100);
        EXPECT_LE(Sum(wave.mDropHeartOrGold), 100);
        EXPECT_EQ(Sum(wave.mChanceDropGold), mode_ == GoldFarm ? 100 : 0);
        EXPECT_TRUE(wave.mDropHeartOrGold.empty() || wave.timeDropItem > 0);
        EXPECT_TRUE(wave.countDropCrystals == 0 || wave.timeDropCrystals > 0);
        if (mode_ != Survior && mode_ != Destroyer) return;
        // Neither has a card to offer at a level-up.
        using enum TypeItem;
        for (const TypeItem item : {CrystalsSmall, CrystalsNormal, CrystalsLarget, CrystalsHuge}) {
            EXPECT_FALSE(Drops(wave.mChanceDropCrystals, item));
        }
        EXPECT_FALSE(level_.PvE_Battle_All_Enemy.Contains(TypeEnemy::Bird));
    }

    DataLevel level_;
    TypeChallenge mode_ = Traditional;
};

// Goes through the campaign maps first, then compares their timings and their enemies with the
// roster, and ends with the challenge files. The order matters: `seen` holds campaign enemies
// alone until the challenges are loaded, so an enemy met just in a challenge is still reported.
TEST_F(AllLevels, KeepTheRulesOfTheirModeAndThePromisesOfTheirCard) {
    ChestChapter chests;
    chests.CreateData();
    const Data& chapters = Content::Yaml("Data/DataChapter")["chapters"];
    for (const ChestChapterItem& chest : chests.mLsItem) {
        // The second chest of a map asks for the longest run.
        if (chest.index % ChestChapter::kChestsPerMap != 1) continue;
        SCOPED_TRACE(fmt::format("map {}-{}", chest.mChapter + 1, chest.mMap + 1));
        // A copy, since the level that Check answers is a temporary and gone after this statement.
        const DataChapter1 last =
            Check(PrebMananger::GetDataLevel(chest.mChapter + 1, chest.mMap + 1), Traditional)
                .dataChapter.back();
        // mTime counts minutes: a chest that asks for 8 needs a last wave at 480 s or later.
        EXPECT_GE(last.timing, chest.mTime * 60);
        ASSERT_TRUE(last.IsBossWave());
        EXPECT_EQ(std::string("Art/Bosses/") + FindInRoster(last.mCallListEnemy[0])->className,
                  chapters.Items()[chest.mChapter]["childChapterSprsBoss"].Items()[chest.mMap].Text());
    }
    // Each map keeps time its own way.
    std::set<List<int>> rhythms;
    for (const ChestChapterItem& chest : chests.mLsItem) {
        if (chest.index % ChestChapter::kChestsPerMap != 1) continue;
        List<int> timings;
        // Loads without Check, so that this second reading does not add to `checked`.
        for (const DataChapter1& wave :
             DataLevel::Load(PrebMananger::GetDataLevel(chest.mChapter + 1, chest.mMap + 1)).dataChapter) {
            timings.push_back(wave.timing);
        }
        EXPECT_TRUE(rhythms.insert(timings).second) << "map " << chest.mChapter + 1 << "-" << chest.mMap + 1;
    }
    for (int kind = 0; kind <= ToInt(TypeEnemy::Pyramid89); ++kind) {
        const RosterEntry* entry = FindInRoster(static_cast<TypeEnemy>(kind));
        EXPECT_TRUE(!entry || seen.contains(entry->type)) << "no map has enemy " << kind;
    }

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(fmt::format("challenge file {}", index));
        Check(PrebMananger::GetDataChallenge(index), Survior);
        Check(PrebMananger::GetDataChallengeDestroyer(index), Destroyer);
        Check(PrebMananger::GetDataChallengeGoldFarm(index), GoldFarm);

        int bosses = 0;
        const DataLevel rush = Check(PrebMananger::GetDataChallengeSuperBig(index), SuperBig);
        // Check has just held each called enemy of the rush to the boss rank, so the quantities
        // can be summed as bosses: 3, 5 and 7 for the three files.
        for (const DataChapter1& wave : rush.dataChapter) {
            bosses += Sum(wave.mQuantityEnemyFromList);
        }
        EXPECT_EQ(bosses, 3 + 2 * index);

        const Data json = PrebMananger::GetDataDailyChallenge(index);
        const DataLevel daily = Check(json, DailyChallenage);
        EXPECT_GE(daily.dataChapter.back().timing, DailyChallenge::kSecondsForChest.back());
        for (const char* field : {"randomPowerHero", "randomPowerEnemy", "type_Map"}) {
            EXPECT_FALSE(json[field].Text().empty()) << field;
        }
        EXPECT_TRUE(std::ranges::any_of(daily.PvE_Battle_All_Enemy, [](TypeEnemy kind) {
            return EnumName(kind).starts_with("MiniBoss");
        })) << "two of the modifiers call one";
    }
    // 22 maps and 3 files for each of 5 challenge modes make 37. The content's own files are
    // counted as well, so one that is added but not loaded above shows up.
    EXPECT_EQ(checked, 37);
    EXPECT_EQ(Content::Paths("DataLevel", ".json").Count() + Content::Paths("ModeChallenge", ".json").Count(),
              37);
}

}  // namespace
}  // namespace game
