#pragma once

#include "battle/core/base_item.h"
#include "battle/waves/data_level.h"

namespace game {

class BaseCharacter;
class BaseEnemy;
class WaveMode;

// The point of the area that is nearest to `point`.
inline Vec2 Inside(const Rect& area, Vec2 point) {
    return {Clamp(point.x, area.min.x, area.max.x), Clamp(point.y, area.min.y, area.max.y)};
}

// The wave director. It holds the level and the state of its waves, and is the one door through which enemies
// and drops enter the battle. What happens when is decided by the battle's `WaveMode`.
class LevelSpawnMng : public Component {
public:
    // Half of the strip's width, and half of the square's side as bouncing shots see it.
    static constexpr float sizeMapVertical = 3.64f;
    static constexpr float sizeMapSquare = 7.3f;

    // On the endless map enemies appear this far from the hero, and up to 1.83 times as far.
    float radius = 10;
    // How fast the daily challenge's clock runs.
    float speed = 1;
    // Units of the view's half height a second.
    float speedZoomCam = 1;

    DataLevel dataChapter;
    // The running wave, and the number of waves started.
    const DataChapter1* dataChapterCurr = nullptr;
    int indexWave = 0;
    // The battle clock, the time on it of the next wave, and the countdown to the next random spawn.
    float timeUpdate = 0;
    float timeUpdateNext = 0;
    float timeUpdateSpawn = 0;
    bool isEndWave = false;
    bool isBossWave = false;
    // Holds the waves and the clock; the rest of the battle goes on.
    bool pause = false;
    // The kinds from which a random mini-boss is drawn.
    List<TypeEnemy> containEnemyMiniBoss;
    // The boss arena, while one stands: positions are clamped to it.
    std::optional<Rect> actionFixBox;

    LevelSpawnMng();
    ~LevelSpawnMng() override;

    void Intialize();
    void DoUpdate();

    // Every enemy in the battle, hidden and dying ones too.
    int CountEnemy() const;
    // Those that can be aimed at.
    int GetTotalEnemy() const;

    // Does nothing for a kind that has a pool or is not in the roster.
    void CreatePool(TypeEnemy kind);
    // An enemy at a spawn position, initialised and waiting to join. Its pool must exist.
    Ref<BaseEnemy> GetEmemy(TypeEnemy kind);
    // A pickup from its pool for the caller to place, initialise and list; unset for `None`.
    Ref<BaseItem> CreateItem(TypeItem kind);
    // All of that in one.
    Ref<BaseItem> DropItem(TypeItem kind, Vec2 position);

    // Where an enemy appears on this kind of map.
    Vec2 GetRandomPos() const;
    // A spot of the square map away from the hero.
    Vec2 GetRandomPosMap() const;
    // Removes the enemies that have fallen far behind, or brings them back when they matter.
    void KillOutSide();

    // Raises the arena round the boss, except on the square map, and opens the boss bar.
    void SpawnAreaBoss(BaseCharacter& boss);
    // The first living enemy that waits to join: at a wave's start, the first of its first group.
    Ref<BaseCharacter> GetCharacter() const;
    // One of the level's mini-bosses with its asset's stats; unset when the level has none. At a given spot
    // it stands at once; without one it drops in beside the hero.
    Ref<BaseEnemy> SpawnRandomMiniBoss(Vec2 position);
    Ref<BaseEnemy> SpawnRandomMiniBoss();

    void Describe(Fields& fields) override;
    void Update() override;

private:
    void CreateCommonPools();
    void InitModeGamePlay(TypeChallenge mode);
    void InstallMapClamp();

    std::unique_ptr<WaveMode> mode_;
};

}  // namespace game
