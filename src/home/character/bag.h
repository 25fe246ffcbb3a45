#pragma once

#include "framework/game.h"

namespace game {

struct BagItem;
struct DataBagPiece;

// One stack of design pieces or hero pieces.
class PieceBagElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(const BagItem& bagItem, Sprite picture);

private:
    Ref<Image> icon_;
    Ref<Label> pieceCount_;
    Ref<Image> bg_;
    // The backgrounds of a design piece and of a hero piece.
    List<Sprite> spr_;
    // Marks a hero piece.
    Ref<Node> manh_;
};

// The bag tab: a cell for every kind of piece that the player holds.
class BagController : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void ReloadingBag();

    Asset<DataBagPiece> DATA_BAGS_;
    Ref<PieceBagElement> prefap_;
    Ref<Node> pieceHolder_;
};

}  // namespace game
