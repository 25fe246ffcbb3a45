#pragma once

#include "framework/game.h"

namespace game {

// The ground: a grid of tiles that is moved along under the hero on the maps that have no end.
class MapSpawn : public Component {
public:
    List<Ref<Node>> transMaps;

    void Intialize();
    void DoUpdate();

    void Describe(Fields& fields) override;

private:
    void PlaceTiles();

    // The tile to copy, and its size in units at scale 1.
    Ref<SpriteRenderer> mapPreb_;
    Vec2 sizeMap_{0, 0};

    int columns_ = 0;
    int rows_ = 0;
    // Where the tile in the middle of the grid lies.
    Vec2 middle_{0, 0};
};

}  // namespace game
