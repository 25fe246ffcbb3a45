#pragma once

#include "battle/core/core_game.h"
#include "battle/waves/level_spawn_mng.h"
#include "enemies/actors/base_enemy.h"
#include "hero/character/player_character.h"
#include "support/game_test.h"

namespace game {

// A real battle on an empty field: the waves are held, and the hero has arrived and holds its fire.
class ArenaTest : public GameTest {
protected:
    void EnterArena(TypeCharacter who = TypeCharacter::CharacterFighter) {
        StartAtHome();
        EnterArenaFromHome(who);
    }
    // The first chapter's levels 1, 2 and 3 are the endless map, the strip and the square.
    void EnterArenaFromHome(TypeCharacter who = TypeCharacter::CharacterFighter, int level = 1) {
        Do(fmt::format("battle Traditional 1 {} {}", level, EnumName(who)));
        core = CoreGame::Instance();
        hero = core->PlayerCharacter;
        hero->pauseWeapon = true;
        core->levelSpawnMng->pause = true;
        driver.Frame();
        for (const auto& character : core->allCharacter) {
            character->Destroy();
        }
        for (const auto& item : core->allItem) {
            item->Destroy();
        }
        driver.Frame();
        ASSERT_TRUE(driver.WaitUntil(2, [this] { return hero->doneDelayStart(); }));
        core->countEmenyDead = 0;
    }

    // An enemy with its asset's stats, at this offset from the hero. It joins in the next frame.
    template <class Enemy>
    Ref<Enemy> Place(Vec2 offset) {
        const Ref<Enemy> enemy = core->Spawn<Enemy>(hero->Position() + offset);
        enemy->Initialze();
        return enemy;
    }

    // One that stands still and outlives any test.
    template <class Enemy>
    Ref<Enemy> PlaceDummy(Vec2 offset) {
        const Ref<Enemy> enemy = Place<Enemy>(offset);
        enemy->hpCurr = enemy->hpInit = kDummyHp;
        enemy->AddEff({.typeEff = TypeEffect::Trampling, .seconds = 1000, .holds = true});
        return enemy;
    }

    static constexpr float kDummyHp = 100000;

    Ref<CoreGame> core;
    Ref<PlayerCharacter> hero;
};

}  // namespace game
