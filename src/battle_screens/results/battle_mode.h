#pragma once

#include "framework/core/game_types.h"
#include "framework/core/text_keys.h"
#include "profile/reward.h"

namespace game {

// The modes that are paid for, settled and reported alike.
enum class ModeClass { Campaign, Challenge, Daily };

// What the screens around a battle know of its mode: its title, its price and its names in the analytics.
// `chapter` and `level` are as the battle counts them.
struct BattleMode {
    TypeChallenge type;
    ModeClass modeClass;
    TextKey title;
    std::string_view location;

    static const BattleMode& Of(TypeChallenge type);

    // "CHAPTER 2.3", "Apocalypse (Hard)", in the player's language.
    std::string Title(int chapter, int level) const;
    int StaminaCost() const;
    const ResourceSource& GoldSource() const;

    // Once the stamina is paid: finishes the mode's daily quest, and reports the spend and the start.
    void LogStart(int chapter, int level) const;
    // Only the start's event.
    void LogStartEvent(int chapter, int level) const;
    void LogComplete(int chapter, int level, bool isWon) const;
};

}  // namespace game
