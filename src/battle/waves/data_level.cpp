/*
 * Turns a level's JSON into a `DataLevel` and refuses it, naming the wave and the field, when
 * something is malformed. `DataLevel::Load` reads the level's own fields, then passes each wave to
 * `ReadWave` with a `FieldReader` of its own. Lists are packed into texts, with `-` between
 * entries and `,` inside a pair. Lists that the battle walks by a common index are checked for
 * length here, so that the wave code can index them without asking.
 */
#include "battle/waves/data_level.h"

#include <fmt/format.h>

#include "engine/core/data.h"

namespace game {

namespace {

constexpr float kMaxPowerUp = 99999;

// Reads the fields of the level, or of one wave. An absent field is 0 or empty.
class FieldReader {
public:
    // Keeps a reference to `object`, which must outlive the reader; `place` is put before the
    // field's name in errors.
    FieldReader(const Data& object, std::string place) : object_(object), place_(std::move(place)) {}

    // An empty text is 0 and "12" is 12, but "1.5" fails the load instead of being rounded.
    int Int(std::string_view field) const { return Text(field).empty() ? 0 : ToInt(field, Text(field)); }
    float Float(std::string_view field) const {
        return Text(field).empty() ? 0 : ToFloat(field, Text(field));
    }

    // "1-5-12"
    List<int> ToListInt(std::string_view field) const {
        List<int> values;
        for (const std::string& entry : Entries(field)) {
            values.push_back(ToInt(field, entry));
        }
        return values;
    }

    // Any number: the battle makes no pool for one that names no enemy.
    List<TypeEnemy> Kinds(std::string_view field) const {
        List<TypeEnemy> kinds;
        for (int value : ToListInt(field)) {
            kinds.push_back(static_cast<TypeEnemy>(value));
        }
        return kinds;
    }

    // Enemies that are spawned, or drawn from by `kRandomBoss` and `kRandomMiniBoss` when `mayDraw`.
    List<TypeEnemy> Enemies(std::string_view field, bool mayDraw) const {
        const List<TypeEnemy> kinds = Kinds(field);
        // The lists that `kRandomBoss` and `kRandomMiniBoss` draw from are read without `mayDraw`,
        // because `ChallengeMode::DrawKind` draws only once and would hand a placeholder on as the
        // enemy.
        for (const TypeEnemy kind : kinds) {
            const bool isDraw = kind == kRandomBoss || kind == kRandomMiniBoss;
            if (!FindInRoster(kind) && !(mayDraw && isDraw))
                Fail(field, fmt::format("'{}' is no enemy", game::ToInt(kind)));
        }
        return kinds;
    }

    // "100,10-250,20": whole numbers, as stats are.
    List<HpAtk> ToListListInit(std::string_view field) const {
        List<HpAtk> pairs;
        for (const std::string& entry : Entries(field)) {
            const List<std::string> numbers = PairOf(field, entry);
            // The casts are needed because braces do not accept an `int` variable for a `float`
            // member.
            pairs.push_back(
                {static_cast<float>(ToInt(field, numbers[0])), static_cast<float>(ToInt(field, numbers[1]))});
        }
        return pairs;
    }

    // "1.5,1.2-2,1.4", read with a point whatever the player's language.
    List<HpAtk> ToListListFloat(std::string_view field) const {
        List<HpAtk> pairs;
        for (const std::string& entry : Entries(field)) {
            const List<std::string> numbers = PairOf(field, entry);
            pairs.push_back({ToFloat(field, numbers[0]), ToFloat(field, numbers[1])});
        }
        return pairs;
    }

    // The list in `field` must have an entry for each one of the list in `leader`.
    void RequireParallel(std::string_view leader, std::string_view field) const {
        // Extra entries are allowed: a leader of "50-50" needs two in `field`, and three pass as
        // well. An empty leader asks for nothing.
        if (Entries(field).Count() < Entries(leader).Count())
            Fail(field, fmt::format("has fewer entries than {}", leader));
    }

    // Never returns, which is what lets the callers use a parsed value right after their check. A
    // message reads like "wave 0: timing: 'x' is not a whole number".
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        object_.Fail(fmt::format("{}{}: {}", place_, field, problem));
    }

private:
    const std::string& Text(std::string_view field) const {
        const Data& value = object_[field];
        // A nested list or map is refused here, so the parsers above deal only with plain text.
        if (value.IsList() || value.IsMap()) Fail(field, "expected a number or a text");
        return value.Text();
    }
    List<std::string> Entries(std::string_view field) const {
        // An empty field is an empty list, not a list with one empty entry that would fail as a
        // number. As `-` is the separator, a list cannot hold negative numbers.
        return Text(field).empty() ? List<std::string>{} : Split(Text(field), "-");
    }
    List<std::string> PairOf(std::string_view field, const std::string& entry) const {
        List<std::string> numbers = Split(entry, ",");
        // Numbers after the second are ignored: "100,10,5" is read as 100 and 10.
        if (numbers.Count() < 2) Fail(field, fmt::format("'{}' is not a pair", entry));
        return numbers;
    }
    // Hides the free `ToInt` inside this class, which is why `Enemies` has to write `game::ToInt`
    // for an enum.
    int ToInt(std::string_view field, std::string_view text) const {
        const std::optional<int> value = ParseInt(text);
        if (!value) Fail(field, fmt::format("'{}' is not a whole number", text));
        return *value;
    }
    float ToFloat(std::string_view field, std::string_view text) const {
        const std::optional<float> value = ParseFloat(text);
        if (!value) Fail(field, fmt::format("'{}' is not a number", text));
        return *value;
    }

    const Data& object_;
    std::string place_;
};

DataChapter1 ReadWave(const FieldReader& read) {
    // Designated initialisers must keep the order in which the struct declares its members. They
    // are also evaluated in that order, so the first bad field in this list is the one reported.
    DataChapter1 wave{
        .timing = read.Int("timing"),
        .turnBoss = read.Int("turnBoss"),
        .clearAllEnemy = read.Int("clearAllEnemy"),
        .actionText = static_cast<WaveWarning>(read.Int("actionText")),
        .actionZoomMap = read.Int("actionZoomMap"),
        .timeDropRB = read.Int("timeDropRB"),
        .radiusDropRB = read.Int("radiusDropRB"),
        .speedUpEnemy = read.Int("speedUpEnemy"),
        .mChanceDropCrystals = read.ToListInt("chanceDropCrystals"),
        .mCallListEnemy = read.Enemies("callListEnemy", true),
        .mStatsEnemy = read.ToListListInit("statsEnemy"),
        .mQuantityEnemyFromList = read.ToListInt("quantityEnemyFromList"),
        .timeUpdateSpawn = read.Float("timeUpdateSpawn"),
        .countUpdateEnemy = read.Int("countUpdateEnemy"),
        .totalEnemy = read.Int("totalEnemy"),
        .mAutoSpawIDEnemy = read.Enemies("autoSpawIDEnemy", true),
        .mAutoSpawIDEnemyStats = read.ToListListInit("autoSpawIDEnemyStats"),
        .mChanceIDEnemySpawn = read.ToListInt("chanceIDEnemySpawn"),
        .mSpecialIDEnemy = read.Enemies("specialIDEnemy", false),
        .mSpecialIDEnemyStats = read.ToListListInit("specialIDEnemyStats"),
        .mSpecialIDEnemyQuantity = read.ToListInt("specialIDEnemyQuantity"),
        .mSpecialShowIDCorner = read.ToListInt("specialShowIDCorner"),
        .moveSpeed = read.Int("moveSpeed"),
        .mStatsEnemyAutoSpawn = read.ToListListInit("statsEnemyAutoSpawn"),
        .mTimeAutoDead = read.Int("timeAutoDie"),
        .countDropCrystals = read.Int("countDropCrystals"),
        .timeDropCrystals = read.Float("timeDropCrystals"),
        .mDropHeartOrGold = read.ToListInt("dropHeartOrGold"),
        .timeDropItem = read.Float("timeDropItem"),
        .mChanceDropGold = read.ToListInt("chanceDropGold"),
        .mCountDropGold = read.ToListInt("countDropGold"),
        .mSpecialTypeShow = read.ToListInt("specialTypeShow"),
        .mSpecialIDEnemyATK = read.ToListInt("specialIDEnemyATK"),
        .mStartsHero = read.ToListInt("startsHero"),
        .mAtkEnemy = read.ToListInt("atkEnemy"),
    };
    // `SpawnEnemyStart` uses a group's position in `callListEnemy` to look up its stats and its
    // quantity.
    read.RequireParallel("callListEnemy", "statsEnemy");
    read.RequireParallel("callListEnemy", "quantityEnemyFromList");
    read.RequireParallel("chanceIDEnemySpawn", "autoSpawIDEnemy");
    // The chances lead here, as the drawn index selects both the kind and its stats. When the wave
    // gives `statsEnemyAutoSpawn`, that list must be long enough; otherwise `autoSpawIDEnemyStats`
    // must.
    read.RequireParallel("chanceIDEnemySpawn",
                         wave.mStatsEnemyAutoSpawn.empty() ? "autoSpawIDEnemyStats" : "statsEnemyAutoSpawn");
    read.RequireParallel("specialIDEnemy", "specialIDEnemyStats");
    read.RequireParallel("specialIDEnemy", "specialIDEnemyQuantity");
    read.RequireParallel("specialIDEnemy", "specialShowIDCorner");
    // `GoldFarmMode::SpawnGold` takes the slot drawn from the chances as an index into the counts.
    read.RequireParallel("chanceDropGold", "countDropGold");
    // `DestroyerMode` has two timed drops to choose from, so a third chance would point past them.
    if (wave.mDropHeartOrGold.Count() > 2) read.Fail("dropHeartOrGold", "has more than two entries");
    if (wave.mChanceDropGold.Count() > 5) read.Fail("chanceDropGold", "has more than five entries");
    return wave;
}

}  // namespace

DataLevel DataLevel::Load(const Data& json) {
    const FieldReader read(json, "");
    const int map = read.Int("Type_Map");
    // Checked before the cast, so that `Type_Map` cannot hold a number outside the enum. An absent
    // field is read as 0 and goes through the same check.
    if (map < ToInt(TypeModeGamePlay::Infinite) || map > ToInt(TypeModeGamePlay::Random))
        read.Fail("Type_Map", fmt::format("'{}' is no kind of map", map));
    // `dataChapter` starts empty and is filled by the loop below. `powerUp` is held between 1 and
    // `kMaxPowerUp`, so a file that leaves it out gets 1, not 0. `PvE_Battle_All_Enemy` is the one
    // list of kinds not checked against the roster.
    DataLevel level{
        .dataChapter = {},
        .Type_Map = static_cast<TypeModeGamePlay>(map),
        .PvE_Battle_All_Enemy = read.Kinds("PvE_Battle_All_Enemy"),
        .powerUp = Clamp(read.Float("powerUp"), 1, kMaxPowerUp),
        .mEnemyGrowth = read.ToListListFloat("EnemyGrowth"),
        .mStatsHero = read.ToListInt("statsHero"),
        .mListBoss2Random = read.Enemies("listBoss2Random", false),
        .mlistMiniBoss2Random = read.Enemies("listMiniBoss2Random", false),
        .mRandomPowerHero = read.ToListInt("randomPowerHero"),
        .mRandomPowerEnemy = read.ToListInt("randomPowerEnemy"),
    };
    Log::Debug("Start Hero : {}", fmt::join(level.mStatsHero, "-"));
    for (const Data& wave : json["dataChapter"].Items()) {
        // Taken before the wave is added, so waves are counted from 0 in the messages.
        const std::string place = fmt::format("wave {}: ", level.dataChapter.size());
        // Tested before `ReadWave`, which looks its fields up by name. The level's reader reports
        // it, so the message starts with `dataChapter`.
        if (!wave.IsMap()) read.Fail("dataChapter", place + "expected the fields of a wave");
        level.dataChapter.push_back(ReadWave({wave, place}));
    }
    // The battle is won after the last wave, and the first is started by the set-up, which does not ask.
    if (level.dataChapter.Count() < 2) read.Fail("dataChapter", "needs at least two waves");
    return level;
}

}  // namespace game
