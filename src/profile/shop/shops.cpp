/*
 * Renews, resets, writes and reads the shop's state. The offers and the time they lapse belong
 * together: `UpdateDailyShop` replaces both once that time is reached, and `ParseDailyShop` clears
 * both when an offer is unusable, so that the next update draws again. `Cv2String` and
 * `ParseFromText` must use the same keys.
 */
#include "profile/shop/shops.h"

#include "engine/core/data.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

void Shops::UpdateDailyShop() {
    User& user = *User::Instance();
    // With the time unknown the old offers stay. A lapse time of 0, as in a new profile, leads to
    // a draw at once.
    if (!user.IsTimeKnown() || user.ServerNow() < mEndDlShop) return;
    mEndDlShop = user.EndOfToday();
    mLsDesign = DrawDesignOffers();
    for (DailyGear& offer : mLsGear) {
        offer.GenItem();
    }
    // Saved at once, so that a restart on the same day shows the same offers.
    user.SaveData();
}

void Shops::CreateData() {
    // Replacing the whole object also resets fields added later; whatever should survive has to be
    // copied into `fresh` first.
    Shops fresh;
    fresh.mLsBuyChapter = mLsBuyChapter;
    *this = fresh;
}

std::string Shops::Cv2String() const {
    return SaveText::Object()
        .Text("dlshop", SaveText::Write("=", mEndDlShop, mLsDesign, mLsGear))
        .Number("startpack", mBuyStartPack)
        .Text("chapter", SaveText::Write(",", mLsBuyChapter))
        .Number("silver", mKeySilver)
        .Number("gold", mKeyGold)
        .Number("c10", mCount10)
        .Number("c40", mCount40)
        .Number("frsil", mFreeSilver)
        .Number("numgold", mNumOpenGold)
        .Number("frgol", mFreeGold)
        .Number("dlctruby", mDlCtRuby)
        .Number("dlendruby", mEndDlRuby)
        .Number("dlvdruby", mEndVdRuby)
        .Number("dlctgold", mDlCtGold)
        .Number("dlendgold", mEndDlGold)
        .Number("dlvdgold", mEndVdGold)
        .Json();
}

void Shops::ParseFromText(const Data& section) {
    using SaveText::ReadCount;
    using SaveText::ReadTime;
    ParseDailyShop(section["dlshop"].Text());
    mBuyStartPack = ReadCount(section["startpack"]);
    ParseChapter(section["chapter"].Text());
    mKeySilver = ReadCount(section["silver"]);
    mKeyGold = ReadCount(section["gold"]);
    // The pity counters stay below their limit: a stored 12 is cut to 9 here, and the one below is
    // held to 39.
    mCount10 = ReadCount(section["c10"], kEpicPity - 1);
    mCount40 = ReadCount(section["c40"], kSuperPity - 1);
    mFreeSilver = ReadTime(section["frsil"]);
    mNumOpenGold = ReadCount(section["numgold"], kEpicPity - 1);
    mFreeGold = ReadTime(section["frgol"]);
    mDlCtRuby = ReadCount(section["dlctruby"], kGiftsPerDay);
    mEndDlRuby = ReadTime(section["dlendruby"]);
    mEndVdRuby = ReadTime(section["dlvdruby"]);
    mDlCtGold = ReadCount(section["dlctgold"], kGiftsPerDay);
    mEndDlGold = ReadTime(section["dlendgold"]);
    mEndVdGold = ReadTime(section["dlvdgold"]);
}

// One bad offer out of the six drops them all, because `Read` fills the members in place and may
// leave them half read.
void Shops::ParseDailyShop(std::string_view text) {
    SaveText::Read(text, "=", mEndDlShop, mLsDesign, mLsGear);
    const bool valid = std::ranges::all_of(mLsDesign, &DailyDesign::IsValid) &&
                       std::ranges::all_of(mLsGear, &DailyGear::IsValid);
    if (valid) return;
    // As in a new profile, the next visit draws them.
    if (mEndDlShop != 0) SaveText::Skipped("daily offers", text);
    mEndDlShop = 0;
    mLsDesign = {};
    mLsGear = {};
}

void Shops::ParseChapter(std::string_view text) {
    // Cleared first, so that a second reading does not add to the first. "1,x,3" gives chapters 1
    // and 3 and one warning.
    mLsBuyChapter.clear();
    for (const std::string& field : SaveText::Fields(text, ",")) {
        if (int chapter = 0; SaveText::ReadField(field, chapter)) mLsBuyChapter.push_back(chapter);
    }
}

}  // namespace game
