#pragma once

#include "profile/amount.h"
#include "profile/shop/daily_offers.h"

namespace game {

// What the shop remembers: the day's offers, the packs bought, keys, pity counters and the timers of what is
// free. The shop screen applies the rules. Times are server seconds.
class Shops {
public:
    // The draw that is sure to be an Epic item, and an Epic S item.
    static constexpr int kEpicPity = 10;
    static constexpr int kSuperPity = 40;
    static constexpr int kGiftsPerDay = 3;

    // Renews the offers when their day is over. Needs the server time.
    void UpdateDailyShop();
    // As in a new profile, but the chapter packs stay bought.
    void CreateData();

    std::string Cv2String() const;
    void ParseFromText(const Data& section);

    // When the offers lapse.
    int64_t mEndDlShop = 0;
    std::array<DailyDesign, kOffersOfAKind> mLsDesign;
    std::array<DailyGear, kOffersOfAKind> mLsGear;

    // 1 once the starter pack is bought.
    int mBuyStartPack = 0;
    // The chapters whose pack is bought.
    List<int> mLsBuyChapter;
    Amount mKeySilver;
    Amount mKeyGold;

    // Supply draws since the last guaranteed Epic item and Epic S item; gold chests since the last Epic.
    int mCount10 = 0;
    int mCount40 = 0;
    int mNumOpenGold = 0;
    // When each chest is next free.
    int64_t mFreeSilver = 0;
    int64_t mFreeGold = 0;

    // The free rubies, then the free gold: the gifts taken today, when that count lapses, and when the next
    // gift opens.
    int mDlCtRuby = 0;
    int64_t mEndDlRuby = 0;
    int64_t mEndVdRuby = 0;
    int mDlCtGold = 0;
    int64_t mEndDlGold = 0;
    int64_t mEndVdGold = 0;

private:
    void ParseDailyShop(std::string_view text);
    void ParseChapter(std::string_view text);
};

}  // namespace game
