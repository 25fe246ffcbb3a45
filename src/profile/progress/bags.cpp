/*
 * Keeps the player's pieces as stacks found by a linear search on their id. `AddPiece` and
 * `MinusPiece` maintain one positive stack per id, and loading goes through `AddPiece` so that
 * saved text obeys the same rule.
 */
#include "profile/progress/bags.h"

#include "profile/gear/gear_types.h"
#include "profile/progress/heroes.h"
#include "profile/save_text.h"

namespace game {

bool IsDesignPiece(int pieceId) {
    return pieceId >= DesignPieceId(0) && pieceId < DesignPieceId(kGearSlots);
}

bool IsHeroPiece(int pieceId) {
    return pieceId >= HeroPieceId(0) && pieceId < HeroPieceId(Heroes::kCount);
}

std::string BagItem::Cv2String() const {
    return SaveText::Write("=", mIdCfg, mNumber);
}

const BagItem* Bags::GetPiece(int idCfg) const {
    const auto stack = std::ranges::find(mLsItem, idCfg, &BagItem::mIdCfg);
    return stack == mLsItem.end() ? nullptr : &*stack;
}

int Bags::GetNumberPiece(int idCfg) const {
    const BagItem* stack = GetPiece(idCfg);
    return stack ? stack->mNumber : Amount();
}

void Bags::AddPiece(int idCfg, int number) {
    // Without this, a count of 0 would create an empty stack.
    if (number <= 0) return;
    const auto stack = std::ranges::find(mLsItem, idCfg, &BagItem::mIdCfg);
    if (stack == mLsItem.end()) {
        mLsItem.push_back({idCfg, number});
    } else {
        stack->mNumber += number;
    }
}

void Bags::MinusPiece(int idCfg, int number) {
    const auto stack = std::ranges::find(mLsItem, idCfg, &BagItem::mIdCfg);
    if (stack == mLsItem.end()) return;
    stack->mNumber -= number;
    // Taking more than the stack holds also ends here: 5 minus 8 removes it, and the shortfall is
    // not reported. The iterator is invalid after the erase.
    if (stack->mNumber <= 0) mLsItem.erase(stack);
}

std::string Bags::Cv2String() const {
    return SaveText::Write("-", mLsItem);
}

void Bags::ParseFromText(std::string_view text) {
    mLsItem.clear();
    for (const std::string& entry : SaveText::Fields(text, "-")) {
        int id = 0;
        int number = 0;
        if (SaveText::Read(entry, "=", id, number) && (IsDesignPiece(id) || IsHeroPiece(id))) {
            // A repeated id is merged: counts of 5 and 3 give one stack of 8. A count of 0 adds
            // nothing.
            AddPiece(id, number);
        } else {
            SaveText::Skipped("stack of pieces", entry);
        }
    }
    std::ranges::sort(mLsItem, {}, &BagItem::mIdCfg);
}

}  // namespace game
