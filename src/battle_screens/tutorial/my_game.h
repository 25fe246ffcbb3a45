#pragma once

#include "framework/game.h"

namespace game {

// Stands in the start scene, outlives it, and sets the game going: the tutorial that it creates chooses
// between the intro and home.
class MyGame : public Component {
public:
    void Awake() override;
};

}  // namespace game
