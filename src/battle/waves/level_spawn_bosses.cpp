// What the wave director adds for bosses: the arena with the boss bar, and random mini-bosses.
#include "battle/core/core_game.h"
#include "battle/core/map_spawn.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "enemies/actors/boss_arena.h"
#include "enemies/actors/enemy_mini_boss.h"
#include "hero/character/player_character.h"

namespace game {

namespace {
// In whole units from the hero, in a random direction; only the overload that is given no position
// uses it.
constexpr float kSummonDistance = 2;
}

// The square map gets no arena because its own walls already bound the fight. On the strip the
// centre keeps the boss's height but moves to x = 0, the strip's middle line.
void LevelSpawnMng::SpawnAreaBoss(BaseCharacter& boss) {
    CoreGame& core = *CoreGame::Instance();
    if (core.typeModeGamePlay != TypeModeGamePlay::Square) {
        Vec2 center = boss.Position();
        if (core.typeModeGamePlay == TypeModeGamePlay::Vertical) center.x = 0;
        core.Spawn<EffBoxClampBoss>(center)->Intialize();
        core.mapSpawn->DoUpdate();
    }
    ScreenGameplay::uiGamePlay->OpenBarBoss(boss);
}

// The list is searched from its front, so the order of spawning decides which enemy `PresentBoss`
// takes for the boss.
Ref<BaseCharacter> LevelSpawnMng::GetCharacter() const {
    for (const auto& character : CoreGame::Instance()->WaitToAddCharacter) {
        if (character->AsEnemy() && !character->isDead && !character->isDestroy) return character;
    }
    return nullptr;
}

Ref<BaseEnemy> LevelSpawnMng::SpawnRandomMiniBoss(Vec2 position) {
    if (containEnemyMiniBoss.empty()) return nullptr;
    const Ref<EnemyMiniBoss> miniBoss = GetEmemy(Random::Pick(containEnemyMiniBoss)).As<EnemyMiniBoss>();
    // `GetEmemy` has already initialised the enemy at a random spot, so the flag and the position
    // are set first and `Initialze` is run again to start from them.
    miniBoss->onEff = false;
    miniBoss->SetPosition(position);
    miniBoss->Initialze();
    return miniBoss;
}

Ref<BaseEnemy> LevelSpawnMng::SpawnRandomMiniBoss() {
    if (containEnemyMiniBoss.empty()) return nullptr;
    const Ref<BaseEnemy> miniBoss = GetEmemy(Random::Pick(containEnemyMiniBoss));
    miniBoss->SetPosition(CoreGame::Hero().Position() + CoreGame::RandomDirection() * kSummonDistance);
    return miniBoss;
}

}  // namespace game
