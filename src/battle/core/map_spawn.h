#pragma once

#include "framework/game.h"

namespace game {

// The ground: a grid of tiles that is moved along under the hero on the maps that have no end.
class MapSpawn : public Component {
public:
    List<Ref<Node>> transMaps;

    // A tile of the grid, counted from its top left one.
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    void Intialize();
    void DoUpdate();
    // The cell nearest to a world point, on either side of the top left tile.
    Cell WorldToMatrix(Vec2 position) const;
    // Takes the tile as square, like the ground's art.
    Vec2 MatrixToWorld(Cell cell) const;

    void Describe(Fields& fields) override;

private:
    void PlaceTiles();
    Vec2 TopLeft() const;

    // The tile to copy, and its size in units at scale 1.
    Ref<SpriteRenderer> mapPreb_;
    Vec2 sizeMap_{0, 0};

    int columns_ = 0;
    int rows_ = 0;
    // Where the tile in the middle of the grid lies.
    Vec2 middle_{0, 0};
};

}  // namespace game
