#pragma once

#include "drive/driver.h"
#include "framework/core/game_types.h"
#include "profile/gear/gear_types.h"

namespace drive {

// One battle for the autoplayer, from the launch of the game to the result popup.
struct Match {
    // Fit for a test's name and a command line: "Map2_3", "SuperBig1".
    std::string name;
    // `Tutorial` goes through the first launch as a new player does.
    TypeChallenge mode = TypeChallenge::Traditional;
    int chapter = 1;
    int level = 1;
    // A file of tests/saves without its ending; empty for a fresh profile.
    std::string profile;
    TypeCharacter hero = TypeCharacter::CharacterFighter;
    // Takes the place of the profile's weapon, at the same star and level.
    std::optional<TypeGearAccessory> weapon;
    bool standsStill = false;
};

// Times are seconds of play: they run on through boss fights, and stand while a popup is up.
struct Outcome {
    bool isWon = false;
    float seconds = 0;
    // 0 when there was none.
    float firstLevelUp = 0;
    int kills = 0;
    int mostEnemies = 0;
    // Owned at the end, the weapon included.
    int perks = 0;
    // The hero's lowest share of its hit points.
    float lowestHp = 1;
    // The boss fights that were won, and their time together.
    int bosses = 0;
    float bossSeconds = 0;
};

// The 37 levels, each with the profile of a player who has just come to it (docs/balance.md).
List<Match> EveryLevel();
// Each weapon in turn, in the hands of each hero in turn, on the map of `base` and with its profile.
List<Match> EveryHeroAndWeapon(const Match& base);

// The driver must not have been started. Throws a Failure when no result comes, or the game logs an error.
Outcome Play(Driver& driver, const Match& match, uint64_t seed);

}  // namespace drive
