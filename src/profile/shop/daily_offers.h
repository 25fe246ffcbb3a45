#pragma once

#include "profile/gear/gear_types.h"

// The random offers of the daily shop and of the equipment box in battle.
namespace game {

inline constexpr int kOffersOfAKind = 3;

// Design pieces for gold.
struct DailyDesign {
    // The piece's id in the bag.
    int mType = 0;
    int mNum = 0;
    // Per cent, already taken off the price.
    int mDiscount = 0;
    int mPrice = 0;
    // 1 once bought.
    int mBuy = 0;

    // Draws at least `numMin` pieces and fewer than `numMax`.
    void GenItem(int numMin, int numMax);

    // False before the first draw, and for a damaged one.
    bool IsValid() const;
    std::string Cv2String() const;
    void ParseFromText(std::string_view text);
};

// New offers, each about the size of a level-up of the player's most advanced gear.
std::array<DailyDesign, kOffersOfAKind> DrawDesignOffers();

// One gear item for rubies.
struct DailyGear {
    // A `TypeRarity` value below `God`.
    int mRarity = 0;
    int mIdCf = 0;
    int mDiscount = 0;
    int mPrice = 0;
    int mBuy = 0;

    // The shop's draw, and the box's, which may be S gear.
    void GenItem();
    void GenItemRdBox();

    int GetStar() const { return kFirstStarOfBand.at(mRarity); }
    bool IsSupper() const { return IsSuperGear(mIdCf); }

    // False before the first draw, and for a damaged one.
    bool IsValid() const;
    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

private:
    void GenPlainItem();
    void GenItemS();
};

}  // namespace game
