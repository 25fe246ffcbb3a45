/*
 * Times the boxes of a battle and sells the equipment box's offers. `InitData` sets the first
 * box's time, `GetTypeBox` answers that box once and clears the time, and `GenNextTimeShow` sets
 * the next one, counted from the last battle second that `GetTypeBox` was given. Purchases go
 * through `Pay` first, so a refused payment gives no reward.
 */
#include "profile/shop/box_in_game.h"

#include "engine/io/storage.h"
#include "framework/core/game_helper.h"
#include "profile/shop/payment.h"

namespace game {

namespace {

constexpr std::string_view KEY_TIME_EQUIP = "key_time_equip_x";
constexpr int64_t kSecondsBetweenEquipmentBoxes = 3 * 3600;

// Each box comes at least its entry, and less than the longest wait, after the one before was opened.
constexpr std::array kShortestWait{60, 90, 120};
constexpr int kLongestWait = 180;

ResourceSource SpentOn(const std::string& package) {
    return {"BoxInGame", package, "random_box_equipment"};
}

}  // namespace

void BoxInGame::InitData() {
    mIdxShow_ = 0;
    mCurrTime_ = 0;
    mTimeEndEqui_ = ParseLong(Prefs::GetString(KEY_TIME_EQUIP)).value_or(0);
    GenNextTimeShow();
}

// After a box opened at second 200, the second box comes at 290 to 379. After the third, the time
// stays empty and no more boxes come.
void BoxInGame::GenNextTimeShow() {
    if (mIdxShow_ < std::ssize(kShortestWait)) {
        mTimeShow_ = mCurrTime_ + Random::Int(kShortestWait[mIdxShow_], kLongestWait);
    }
}

BoxInGame::TypeBox BoxInGame::GetTypeBox(int battleSecond) {
    mCurrTime_ = battleSecond;
    if (!mTimeShow_ || battleSecond < *mTimeShow_) return TypeBox::None;
    mTimeShow_.reset();
    ++mIdxShow_;

    const int64_t now = GameHelper::systemCurrentSecond();
    // Three hours must have passed on the device's clock, and then one draw in two still gives a
    // perk box. An unreadable stored time counts as 0, long ago.
    if (mTimeEndEqui_ > now - kSecondsBetweenEquipmentBoxes || Random::Int(0, 2) == 0) return TypeBox::Perk;
    mTimeEndEqui_ = now;
    Prefs::SetString(KEY_TIME_EQUIP, std::to_string(now));
    return TypeBox::Equipment;
}

// Unlike the daily shop, this uses the draw that can turn up S gear.
void BoxInGame::GenItemEquipment() {
    mLsDesign = DrawDesignOffers();
    for (DailyGear& offer : mLsGear) {
        offer.GenItemRdBox();
    }
}

bool BoxInGame::BuyDesign(const DailyDesign& offer) {
    if (!Pay({RewardId::Gold, offer.mPrice})) return false;
    RewardBundle().Add(RewardOfPiece(offer.mType), offer.mNum).Claim(RewardBundle::Place::Battle);
    LogSpend(RewardId::Gold, offer.mPrice, SpentOn("gold_buy_design_piece"));
    return true;
}

bool BoxInGame::BuyGear(const DailyGear& offer) {
    if (!Pay({RewardId::Ruby, offer.mPrice})) return false;
    RewardBundle().AddGear(offer.mIdCf, offer.GetStar()).Claim(RewardBundle::Place::Battle);
    LogSpend(RewardId::Ruby, offer.mPrice,
             SpentOn(offer.IsSupper() ? "ruby_buy_S_equipment" : "ruby_buy_equipment"));
    return true;
}

}  // namespace game
