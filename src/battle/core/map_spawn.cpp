/*
 * Lays copies of one template tile in a grid chosen by the map mode and keeps that grid under the
 * hero. `Intialize` must run before `DoUpdate`, which moves the grid's middle by whole tiles.
 * `PlaceTiles` then works out each position afresh from `middle_`, so the same tiles are reused as
 * the hero walks.
 */
#include "battle/core/map_spawn.h"

#include "battle/core/core_game.h"
#include "engine/render/graphic.h"
#include "engine/scene/fields.h"
#include "framework/battle_support/preb_mananger.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(MapSpawn);

namespace {

struct Grid {
    TypeModeGamePlay map;
    int columns;
    int rows;
    float tileScale;
};
constexpr Grid kGrids[] = {
    {TypeModeGamePlay::Infinite, 4, 4, 1},
    {TypeModeGamePlay::Vertical, 1, 8, 0.7f},
    {TypeModeGamePlay::Square, 1, 1, 0.7f},
};

}  // namespace

void MapSpawn::Describe(Fields& fields) {
    REQUIRED(mapPreb_, sizeMap_);
}

void MapSpawn::Intialize() {
    const TypeModeGamePlay map = CoreGame::Instance()->typeModeGamePlay;
    mapPreb_->SetActive(false);
    const auto* grid = std::ranges::find(kGrids, map, &Grid::map);
    // A mode with no grid leaves `columns_` and `rows_` at 0, so no tile is made and `DoUpdate`
    // finds no shift on either axis.
    if (grid == std::end(kGrids)) return;

    mapPreb_->sprite = PrebMananger::GetSpriteMap(map, CoreGame::chapterGame);
    columns_ = grid->columns;
    rows_ = grid->rows;
    // Spacing and the hero's distance are both measured in scaled tiles. The size is changed in
    // place, so a second call would scale it again.
    sizeMap_ *= grid->tileScale;
    for (int i = 0; i < columns_ * rows_; ++i) {
        const Ref<Node> tile = Instantiate(*mapPreb_->node, node);
        tile->SetScale(grid->tileScale);
        tile->SetActive(true);
        transMaps.push_back(tile);
    }
    PlaceTiles();
}

void MapSpawn::DoUpdate() {
    // The tile nearest to the hero becomes the middle one, along each axis that has several.
    const Vec2 tilesAway = (CoreGame::Hero().Position() - middle_) / sizeMap_;
    // With tiles 10 wide and the hero 6 to the right of the middle, 0.6 rounds to 1 and the grid
    // moves by 10; at 4 it stays.
    const Vec2 shift{columns_ > 1 ? RoundToInt(tilesAway.x) : 0, rows_ > 1 ? RoundToInt(tilesAway.y) : 0};
    if (shift == Vec2{0, 0}) return;
    middle_ += shift * sizeMap_;
    PlaceTiles();
}

MapSpawn::Cell MapSpawn::WorldToMatrix(Vec2 position) const {
    const Vec2 offset = position - TopLeft();
    return {RoundToInt(std::abs(offset.y) / sizeMap_.y), RoundToInt(std::abs(offset.x) / sizeMap_.x)};
}

Vec2 MapSpawn::MatrixToWorld(Cell cell) const {
    const Vec2 topLeft = TopLeft();
    return {topLeft.x + cell.column * sizeMap_.y, topLeft.y - cell.row * sizeMap_.x};
}

Vec2 MapSpawn::TopLeft() const {
    return middle_ + Vec2(-(columns_ / 2) * sizeMap_.x, rows_ / 2 * sizeMap_.y);
}

void MapSpawn::PlaceTiles() {
    for (int i = 0; i < transMaps.Count(); ++i) {
        // Four columns give x from -2 to 1, and four rows give y from 2 down to -1. The tile at 0,
        // 0 is the middle one that `middle_` tracks.
        const Vec2 cell{i % columns_ - columns_ / 2, rows_ / 2 - i / columns_};
        transMaps[i]->SetPosition(middle_ + cell * sizeMap_);
    }
}

}  // namespace game
