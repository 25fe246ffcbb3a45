#pragma once

#include "profile/amount.h"

namespace game {

// The bag's ids: design pieces pay for the gear levels of one slot, hero pieces unlock one hero.
constexpr int DesignPieceId(int slot) {
    return slot + 1;
}
constexpr int HeroPieceId(int hero) {
    return hero + 101;
}
bool IsDesignPiece(int pieceId);
bool IsHeroPiece(int pieceId);

struct BagItem {
    int mIdCfg = 0;
    Amount mNumber;

    std::string Cv2String() const;
};

// The player's pieces, one stack for each id. Whoever changes them saves.
class Bags {
public:
    // Null without such a stack. Good until the bag next changes.
    const BagItem* GetPiece(int idCfg) const;
    int GetNumberPiece(int idCfg) const;
    void AddPiece(int idCfg, int number);
    // A stack that runs out is removed.
    void MinusPiece(int idCfg, int number);

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // Sorted by id when loaded; newer stacks follow.
    List<BagItem> mLsItem;
};

}  // namespace game
