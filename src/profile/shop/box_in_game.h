#pragma once

#include "profile/shop/daily_offers.h"

namespace game {

// Schedules the up to three random boxes of a campaign battle, and sells what the equipment box offers. Only
// the time of the last equipment box is kept, in the preferences.
class BoxInGame {
public:
    enum class TypeBox { None = -1, Perk, Equipment };

    // At the start of a battle.
    void InitData();
    // Call every frame. A box is answered once, and no other follows until `GenNextTimeShow`.
    TypeBox GetTypeBox(int battleSecond);
    // When a box is opened.
    void GenNextTimeShow();

    // Draws new offers.
    void GenItemEquipment();
    // These pay and show the reward, or refuse with a toast. An offer can be bought again.
    static bool BuyDesign(const DailyDesign& offer);
    static bool BuyGear(const DailyGear& offer);

    std::array<DailyDesign, kOffersOfAKind> mLsDesign;
    std::array<DailyGear, kOffersOfAKind> mLsGear;

private:
    // The boxes given in this battle, and the battle second of the next.
    int mIdxShow_ = 0;
    std::optional<int> mTimeShow_;
    int mCurrTime_ = 0;
    // Device seconds of the last equipment box.
    int64_t mTimeEndEqui_ = -1;
};

}  // namespace game
