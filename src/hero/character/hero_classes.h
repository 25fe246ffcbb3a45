#pragma once

#include "hero/character/player_character.h"

// The heroes of the roster. They differ only in their ultimates.
namespace game {

// A shock ring that strikes everything near.
class CharacterFighter : public PlayerCharacter {
public:
    void DoActiveSuperPower() override;
};

// JOIN(CharacterSwordMaster): the six other heroes, with templates on Shared/Battle/Hero

}  // namespace game
