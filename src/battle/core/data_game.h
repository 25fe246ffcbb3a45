#pragma once

#include "hero/gear/character_suit.h"

namespace game {

// Holds a suit of gear of its own, made with it; the battle reads the hero's suit instead.
class DataGame : public Component {
public:
    game::CharacterSuit CharacterSuit;
};

}  // namespace game
