#pragma once

#include "battle_screens/results/loot.h"
#include "framework/core/game_types.h"

namespace game {

// How a battle went.
struct BattleResult {
    TypeChallenge mode = TypeChallenge::Traditional;
    // From 1; in the challenges `level` is the difficulty, from 0.
    int chapter = 1;
    int level = 1;
    bool isWon = false;
    int seconds = 0;
    int killed = 0;
    int killedBosses = 0;
    ResourceGamePlay collected;
};

struct Settlement {
    // What was picked up, then the account experience, and a new player's free weapon.
    Loot loot;
    // The longest run on this campaign map so far.
    bool isNewRecord = false;
};

// Writes a finished battle into the profile, and saves: loot, chests, progress, experience and the counters
// of quests, goals and achievements. Call it once for each battle.
Settlement Settle(const BattleResult& battle);

}  // namespace game
