/*
 * Draws, prices, checks and stores the random offers for design pieces and gear. Each draw picks
 * an index from a table of chances, and the price is fixed then, with the discount already taken
 * off. An offer is written as comma-separated fields, because the shop puts "=" between offers.
 * Parsing takes whatever fields it can, so `IsValid` has to be asked afterwards.
 */
#include "profile/shop/daily_offers.h"

#include <span>

#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_config.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

// Chances in per cent. By slot; by rarity band; and for discounts of 10, 15 ... 50 per cent.
constexpr std::array kDesignSlotOdds{15, 15, 15, 18, 19, 18};
constexpr std::array kGearBandOdds{27, 29, 26, 15, 3};
constexpr std::array kDesignDiscountOdds{3, 5, 6, 10, 15, 17, 17, 14, 13};
constexpr std::array kGearDiscountOdds{10, 12, 16, 16, 14, 10, 10, 7, 5};
constexpr int kSuperOddsOfAnEpic = 10;

constexpr int kSmallestDiscount = 10;
constexpr int kDiscountStep = 5;
const List<int> kSuperDiscounts{30, 35, 40, 45, 50};

// Before the discount.
constexpr int kGoldPerPiece = 2000;
// Sized by the odds, so the two tables stay in step: an extra price does not compile, and a
// forgotten one becomes 0, which `IsValid` refuses.
constexpr std::array<int, kGearBandOdds.size()> kRubiesOfBand{60, 180, 540, 2160, 17280};
constexpr int kRubiesOfSuperGear = 10000;

// An offer's range of sizes reaches at least this far.
constexpr int kLeastNumMax = 5;

// Config ids by slot.
const List<List<int>> kPlainGear{{1, 2, 3, 4, 5, 6, 7}, {15, 25}, {14, 24}, {11, 21}, {12, 22}, {13, 23}};
const List<int> kSuperGear{9, 40, 39, 36, 37, 38};

// An index, drawn with these chances.
int Draw(std::span<const int> odds) {
    // The roll is 0 to 99, so a table must add up to 100 or the loop runs past its end. With the
    // design slot odds, a roll of 32 drops to 17, then to 2, and gives index 2.
    int roll = Random::Int(0, 100);
    int index = 0;
    while (roll >= odds[index]) {
        roll -= odds[index++];
    }
    return index;
}

int DrawDiscount(std::span<const int> odds) {
    return kSmallestDiscount + kDiscountStep * Draw(odds);
}

int Discounted(int price, int discount) {
    // Multiplies before dividing, since 85 / 100 in integers is 0. 2000 at 15 per cent off is
    // 1700.
    return price * (100 - discount) / 100;
}

// For each slot that holds anything, the pieces that its highest item needs for the next level.
List<int> NextLevelCosts() {
    GearList highest(kGearSlots);
    for (const GearPtr& item : User::Instance()->mEquipment->mLsItem) {
        GearPtr& kept = highest[item->mSlot];
        // At equal levels the item found first stays.
        if (!kept || item->mCurrLevel > kept->mCurrLevel) kept = item;
    }
    List<int> costs;
    for (const GearPtr& item : highest) {
        if (item) costs.push_back(item->GetMaterialLevelUp());
    }
    return costs;
}

}  // namespace

void DailyDesign::GenItem(int numMin, int numMax) {
    mType = DesignPieceId(Draw(kDesignSlotOdds));
    mNum = Random::Int(numMin, numMax);
    mDiscount = DrawDiscount(kDesignDiscountOdds);
    // The price covers the whole offer: 4 pieces at 25 per cent off cost 4 * 1500 = 6000 gold.
    mPrice = mNum * Discounted(kGoldPerPiece, mDiscount);
    mBuy = 0;
}

bool DailyDesign::IsValid() const {
    return IsDesignPiece(mType) && mNum > 0 && mPrice > 0;
}

std::string DailyDesign::Cv2String() const {
    return SaveText::Write(",", mType, mNum, mDiscount, mPrice, mBuy);
}

// The fields must keep the order of `Cv2String`. Those missing from a short text keep what they
// held.
void DailyDesign::ParseFromText(std::string_view text) {
    SaveText::Read(text, ",", mType, mNum, mDiscount, mPrice, mBuy);
}

std::array<DailyDesign, kOffersOfAKind> DrawDesignOffers() {
    const List<int> costs = NextLevelCosts();
    // `minmax` must not be given an empty range. Without gear both ends are 0, which the limits
    // below turn into offers of 1 to 4 pieces; costs of 3 and 12 give 3 to 11.
    const auto [lowest, highest] =
        costs.empty() ? std::ranges::minmax_result<int>{} : std::ranges::minmax(costs);
    std::array<DailyDesign, kOffersOfAKind> offers;
    for (DailyDesign& offer : offers) {
        offer.GenItem(std::max(lowest, 1), std::max(highest, kLeastNumMax));
    }
    return offers;
}

void DailyGear::GenItem() {
    mRarity = Draw(kGearBandOdds);
    GenPlainItem();
}

void DailyGear::GenItemRdBox() {
    mRarity = Draw(kGearBandOdds);
    if (mRarity == ToInt(TypeRarity::Epic) && Random::Int(0, 100) < kSuperOddsOfAnEpic) {
        GenItemS();
    } else {
        GenPlainItem();
    }
}

// Picks the slot first, so the seven ids of the first slot share one slot's chance instead of
// crowding out the others.
void DailyGear::GenPlainItem() {
    const List<int>& ofOneSlot = Random::Pick(kPlainGear);
    mIdCf = Random::Pick(ofOneSlot);
    mDiscount = DrawDiscount(kGearDiscountOdds);
    mPrice = Discounted(kRubiesOfBand.at(mRarity), mDiscount);
    mBuy = 0;
}

// Leaves `mRarity` alone, so the caller must have set it to Epic already.
void DailyGear::GenItemS() {
    mIdCf = Random::Pick(kSuperGear);
    mDiscount = Random::Pick(kSuperDiscounts);
    mPrice = Discounted(kRubiesOfSuperGear, mDiscount);
    mBuy = 0;
}

// Looks the id up in the user's `mDataCfg`, which must therefore be in place before a save is
// read.
bool DailyGear::IsValid() const {
    const bool exists = User::Instance()->mDataCfg->FindEquip(mIdCf) != nullptr;
    return exists && mRarity >= 0 && mRarity < std::ssize(kRubiesOfBand) && mPrice > 0;
}

std::string DailyGear::Cv2String() const {
    return SaveText::Write(",", mRarity, mIdCf, mDiscount, mPrice, mBuy);
}

void DailyGear::ParseFromText(std::string_view text) {
    SaveText::Read(text, ",", mRarity, mIdCf, mDiscount, mPrice, mBuy);
}

}  // namespace game
