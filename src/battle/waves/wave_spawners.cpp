// The three ways in which a wave brings enemies: start groups, random spawns and formations.
#include "battle/core/core_game.h"
#include "battle/waves/wave_mode.h"
#include "enemies/actors/base_enemy.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

// Clockwise from straight up, indexed by the wave's corner id. The diagonals have a length of
// about 0.71 instead of 1, so with a distance of 8 a formation at corner 1 stands about 5.7 from
// the hero, and one at corner 0 the full 8.
constexpr Vec2 kFormationSides[] = {{0, 1},  {0.5f, 0.5f},   {1, 0},  {0.5f, -0.5f},
                                    {0, -1}, {-0.5f, -0.5f}, {-1, 0}, {-0.5f, 0.5f}};
constexpr float kFormationDistance = 8;
// The bodies then push each other apart.
constexpr float kFormationRadius = 0.5f;
constexpr int kMoveSpeedPerUnit = 120;

}  // namespace

// The wave's three lists run in parallel, so quantities and stats need an entry for every group in
// `mCallListEnemy`. The kind is resolved once per group and shared by all its enemies.
void WaveMode::SpawnEnemyStart() {
    for (int group = 0; group < Wave().mCallListEnemy.Count(); ++group) {
        const TypeEnemy kind = ResolveKind(Wave().mCallListEnemy[group], Source::StartGroup);
        for (int i = 0; i < Wave().mQuantityEnemyFromList[group]; ++i) {
            Spawn(kind, Wave().mStatsEnemy[group], Source::StartGroup);
        }
    }
}

void WaveMode::SpawnRandom() {
    HpAtk stats;
    const TypeEnemy kind = GetRandomEnemy(stats);
    if (kind != TypeEnemy::None) Spawn(ResolveKind(kind, Source::Random), stats, Source::Random);
}

// One drawn index selects both the stats and the kind. When the chances add up to less than 100,
// the rest is the chance that no enemy comes; `SpawnRandom` then ignores the stats set here.
TypeEnemy WaveMode::GetRandomEnemy(HpAtk& stats) const {
    const std::optional<int> index = DrawByChance(Wave().mChanceIDEnemySpawn);
    if (!index) {
        Log::Debug("{} : Enemy None", ConfigGame::Notice);
        stats = {100, 10};
        return TypeEnemy::None;
    }
    stats = RandomSpawnStats(*index);
    return Wave().mAutoSpawIDEnemy[*index];
}

// Formations bypass `Spawn`: their stats go through `ByPowerUp` instead of `Scale`, and
// `OnSpawned` is not called for them.
void WaveMode::SpawnSpecial() {
    const Vec2 hero = CoreGame::Hero().Position();
    for (int formation = 0; formation < Wave().mSpecialIDEnemy.Count(); ++formation) {
        const Vec2 center =
            hero + GetDirectConfig(Wave().mSpecialShowIDCorner[formation]) * kFormationDistance;
        const List<Vec2> spots = GetPosInsizeCirlce(Wave().mSpecialIDEnemyQuantity[formation], center);
        for (const Vec2& spot : spots) {
            const Ref<BaseEnemy> enemy = director_.GetEmemy(Wave().mSpecialIDEnemy[formation]);
            enemy->SetPosition(spot);
            Equip(*enemy, ByPowerUp(Wave().mSpecialIDEnemyStats[formation]));
            // The heading is taken from the first spot for the whole formation, so its members
            // move in parallel instead of converging on the hero.
            enemy->DoActiveSpecialMove(Normalized(hero - spots.front()));
            enemy->speedSpecialMove = Wave().moveSpeed / kMoveSpeedPerUnit;
            enemy->Initialze();
        }
    }
}

Ref<BaseEnemy> WaveMode::Spawn(TypeEnemy kind, HpAtk stats, Source source) {
    const Ref<BaseEnemy> enemy = director_.GetEmemy(kind);
    Equip(*enemy, Scale(stats, source));
    OnSpawned(*enemy, source);
    return enemy;
}

void WaveMode::Equip(BaseEnemy& enemy, HpAtk stats) const {
    enemy.typeItem = GetRandomCrystal();
    enemy.hpCurr = stats.hp;
    enemy.atkCurr = stats.atk;
    // A percentage becomes a fraction: 25 gives 0.25.
    enemy.bonusSpeed = Wave().speedUpEnemy / 100.f;
}

TypeItem WaveMode::GetRandomCrystal() const {
    // The drawn index is itself the `TypeItem` value, so the chances must stand in the order of
    // that enum.
    return static_cast<TypeItem>(DrawByChance(Wave().mChanceDropCrystals).value_or(ToInt(TypeItem::None)));
}

std::optional<int> WaveMode::DrawByChance(const List<int>& percents) {
    return PickByChance(percents, Random::Int(0, 100));
}

// Walks the list, using up the roll. With {30, 50}, a roll of 45 becomes 15, then -35, and picks
// index 1; 0 to 29 picks index 0, and 80 to 99 picks nothing. An entry of 0 cannot be picked.
std::optional<int> WaveMode::PickByChance(const List<int>& percents, int roll) {
    for (int i = 0; i < percents.Count(); ++i) {
        roll -= percents[i];
        if (roll < 0) return i;
    }
    return std::nullopt;
}

// An id outside the table gives a zero vector, which centres the formation on the hero.
Vec2 WaveMode::GetDirectConfig(int id) {
    if (id >= 0 && id < std::ssize(kFormationSides)) return kFormationSides[id];
    Log::Debug("{}Null direct", ConfigGame::Notice);
    return {0, 0};
}

// Fills rounds of 1, 4, 7 and so on, all at the same radius. Six spots are one at 0 degrees, four
// at 0, 90, 180 and 270, and one more at 0, so some coincide.
List<Vec2> WaveMode::GetPosInsizeCirlce(int amount, Vec2 center) {
    List<Vec2> spots;
    for (int slots = 1; spots.Count() < amount; slots += 3) {
        for (int slot = 0; slot < slots && spots.Count() < amount; ++slot) {
            spots.push_back(center + CoreGame::DirFromAngle(360.f / slots * slot) * kFormationRadius);
        }
    }
    return spots;
}

}  // namespace game
