#pragma once

#include "battle/waves/type_enemy.h"
#include "framework/core/game_types.h"

// A level as its JSON file describes it (docs/levels.md). A list is written there as text, under its name
// here without the leading `m`.
namespace game {

// An enemy's HP and attack, or the factors by which they grow.
struct HpAtk {
    float hp = 0;
    float atk = 0;
};

// The banner that a wave begins with.
enum class WaveWarning { None, Monsters, MiniBoss, Boss };

// In the challenges these stand for a draw from the level's list of bosses, or of mini-bosses.
inline constexpr TypeEnemy kRandomBoss{9999};
inline constexpr TypeEnemy kRandomMiniBoss{8888};

// One wave.
struct DataChapter1 {
    // The second of the battle clock at which it starts.
    int timing = 0;
    // 1: the field is cleared, and the clock stops until this wave's enemies are gone.
    int turnBoss = 0;
    // Not 0: the field is cleared.
    int clearAllEnemy = 0;
    WaveWarning actionText = WaveWarning::None;
    // The view's size in per cent.
    int actionZoomMap = 0;
    // A crate falls so many seconds in (0: none), at `radiusDropRB` / 20 whole units from the hero.
    int timeDropRB = 0;
    int radiusDropRB = 0;
    // Per cent.
    int speedUpEnemy = 0;
    // The chance in per cent of each `TypeItem` that an enemy may drop.
    List<int> mChanceDropCrystals;

    // Groups that appear when the wave starts.
    List<TypeEnemy> mCallListEnemy;
    List<HpAtk> mStatsEnemy;
    List<int> mQuantityEnemyFromList;

    // Random spawns: `countUpdateEnemy` every so many seconds (-1: none) while at most `totalEnemy` are
    // about.
    float timeUpdateSpawn = 0;
    int countUpdateEnemy = 0;
    int totalEnemy = 0;
    List<TypeEnemy> mAutoSpawIDEnemy;
    List<HpAtk> mAutoSpawIDEnemyStats;
    List<int> mChanceIDEnemySpawn;

    // Formations, which cross the field from a side 0..7 at `moveSpeed` / 120 whole units a second.
    List<TypeEnemy> mSpecialIDEnemy;
    List<HpAtk> mSpecialIDEnemyStats;
    List<int> mSpecialIDEnemyQuantity;
    List<int> mSpecialShowIDCorner;
    int moveSpeed = 0;

    // Survior: the random spawns' stats, and the seconds after which an enemy dies by itself ("timeAutoDie").
    List<HpAtk> mStatsEnemyAutoSpawn;
    int mTimeAutoDead = 0;
    // SuperBig: so many crystals every so many seconds.
    int countDropCrystals = 0;
    float timeDropCrystals = 0;
    // Destroyer: the chances of gold and of a heart, drawn every so many seconds.
    List<int> mDropHeartOrGold;
    float timeDropItem = 0;
    // GoldFarm: the chance of each amount of gold; the first slot drops nothing.
    List<int> mChanceDropGold;
    List<int> mCountDropGold;

    // Read with the rest, though no rule of the battle uses them.
    List<int> mSpecialTypeShow;
    List<int> mSpecialIDEnemyATK;
    List<int> mStartsHero;
    List<int> mAtkEnemy;

    bool IsBossWave() const { return turnBoss == 1; }
    bool HasRandomSpawns() const { return timeUpdateSpawn != -1; }
};

struct DataLevel {
    // At least two, in the order in which they start.
    List<DataChapter1> dataChapter;
    TypeModeGamePlay Type_Map = TypeModeGamePlay::Infinite;
    // Every kind that the waves name.
    List<TypeEnemy> PvE_Battle_All_Enemy;
    // Multiplies the stats of every spawn; at least 1 in a file.
    float powerUp = 1;

    // For the challenges: a row for each step of the player's progress, the hero's HP, attack and defence,
    // and what `kRandomBoss` and `kRandomMiniBoss` draw from.
    List<HpAtk> mEnemyGrowth;
    List<int> mStatsHero;
    List<TypeEnemy> mListBoss2Random;
    List<TypeEnemy> mlistMiniBoss2Random;
    // Read, though the battle leaves the day's powers to the profile.
    List<int> mRandomPowerHero;
    List<int> mRandomPowerEnemy;

    // Throws a ContentError that names the file and the field.
    static DataLevel Load(const Data& json);
};

}  // namespace game
