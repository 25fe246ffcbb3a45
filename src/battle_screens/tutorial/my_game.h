#pragma once

#include "framework/game.h"

namespace game {

// Stands in the start scene, outlives it, and sets the game going.
class MyGame : public Component {
public:
    void Awake() override;
    void Start() override;
};

}  // namespace game
