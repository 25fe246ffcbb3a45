#pragma once

#include "battle/waves/level_spawn_mng.h"
#include "engine/core/data.h"

namespace game {

// The rules by which one battle mode runs its waves. As it stands this is the campaign's clock and its three
// spawners (wave_spawners.cpp); a mode overrides the steps in which it differs and reuses the rest.
class WaveMode {
public:
    explicit WaveMode(LevelSpawnMng& director) : director_(director) {}
    virtual ~WaveMode() = default;

    static std::unique_ptr<WaveMode> Create(TypeChallenge mode, LevelSpawnMng& director);

    virtual Data ReadLevel() const = 0;
    // The map to play on, given the one that the level asks for.
    virtual TypeModeGamePlay ChooseMap(TypeModeGamePlay ofLevel) const { return ofLevel; }
    // Starts the next wave; true when that was the last.
    bool UpdateWave();
    // Opens the battle, just after its first wave has started and before the hero's set-up.
    virtual void StartWave() = 0;
    // The frame step.
    virtual void DoUpdateSpawn();

    // `amount` spots, all on one small circle.
    static List<Vec2> GetPosInsizeCirlce(int amount, Vec2 center);
    // The side 0..7 that a formation comes from, clockwise from the top. The diagonals are shorter.
    static Vec2 GetDirectConfig(int id);
    // The index of the chance whose share of 0..99 holds `roll`; nothing when it lies beyond their sum.
    static std::optional<int> PickByChance(const List<int>& percents, int roll);

protected:
    enum class Source { StartGroup, Random };

    const DataLevel& Level() const { return director_.dataChapter; }
    const DataChapter1& Wave() const { return *director_.dataChapterCurr; }

    // The steps of a frame.
    void UpdateZoom();
    // Wins after the last wave, or ends a boss wave, once the field is empty. True while the clock must
    // stand.
    bool WaitsForEmptyField();
    // Starts the next wave when it is due.
    void RunClock();
    void UpdateRandomSpawns();
    virtual float ClockSpeed() const { return 1; }
    virtual bool CullsStragglers() const { return true; }

    // What happens when a wave starts, after the zoom; the campaign uses all of the steps below.
    virtual void BeginWave();
    void PlayWarningMusic() const;
    void ShowWarning() const;
    void ClearFieldIfAsked() const;
    void ScheduleCrate();
    // The start groups, the formations, and then `PresentBoss`.
    void SendEnemies();
    // Raises the arena and the boss bar in a boss wave.
    void PresentBoss();
    void PlayWaveMusic() const;
    static void PlayMusic(int track);

    virtual void SpawnEnemyStart();
    void SpawnRandom();
    // The kind of a random spawn, drawn by the wave's chances, and its stats; `None` when the draw falls
    // beyond their sum.
    TypeEnemy GetRandomEnemy(HpAtk& stats) const;
    void SpawnSpecial();
    // One enemy of a start group or a random spawn, with its drop and its scaled stats.
    Ref<BaseEnemy> Spawn(TypeEnemy kind, HpAtk stats, Source source);
    // Turns a number of the level into a kind that has a pool: the challenges draw their random bosses here.
    virtual TypeEnemy ResolveKind(TypeEnemy kind, Source /*source*/) { return kind; }
    // The level's stats for the random spawn with this index.
    virtual HpAtk RandomSpawnStats(int index) const { return Wave().mAutoSpawIDEnemyStats[index]; }
    virtual HpAtk Scale(HpAtk stats, Source /*source*/) const { return ByPowerUp(stats); }
    // The enemy's maximum HP is still that of its asset here; another `Initialze` makes it the scaled one.
    virtual void OnSpawned(BaseEnemy& /*enemy*/, Source /*source*/) {}
    HpAtk ByPowerUp(HpAtk stats) const { return {Level().powerUp * stats.hp, Level().powerUp * stats.atk}; }
    TypeItem GetRandomCrystal() const;
    // `PickByChance` with a random roll.
    static std::optional<int> DrawByChance(const List<int>& percents);

    LevelSpawnMng& director_;
    // The timed drops; the campaign runs them only while the clock runs.
    Callbacks<> actionSpawnItem;

private:
    void Equip(BaseEnemy& enemy, HpAtk stats) const;

    // The view's half height that the camera is moving to.
    std::optional<float> zoomTarget_;
};

}  // namespace game
