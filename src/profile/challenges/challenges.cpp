/*
 * Runs the rota of challenge slots: which are open today, how far each has been played and which
 * chests can be collected. `ResetData` compares the server clock with `mTimeEnd` and opens slots
 * by the weekday bits of `kSlotTable`; a win then unlocks a chest through `SetFinish`, and
 * `ReceiveReward` pays it. The slot's index ties this together: it picks the table row, the entry
 * of `mLsItem` and, kept as `mType`, the prizes of the first chest.
 */
#include "profile/challenges/challenges.h"

#include "engine/core/data.h"
#include "framework/core/game_helper.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace prize;

// Bit 0 is Sunday.
enum Weekdays : unsigned { kNever = 0, kSunMonWedFri = 0b0101011, kSunTueThuSat = 0b1010101 };
// The server clock's first day was a Thursday.
constexpr int kFirstWeekday = 4;

struct Slot {
    std::optional<TypeChallenge> mode;
    Weekdays open;
    Prizes easyChest;
};

constexpr Prizes kSmallEasyChest{DesignPieces(10), GoldPerMap(1000)};
constexpr Prizes kBigEasyChest{DesignPieces(15), GoldPerMap(1500)};
constexpr Prizes kMediumChest{Rubies(50), GoldPerMap(2000)};
constexpr Prizes kHardChest{Rubies(100), GoldKeys(1)};

constexpr std::array<Slot, Challenges::kSlots> kSlotTable{{
    {TypeChallenge::Survior, kSunMonWedFri, kSmallEasyChest},
    {TypeChallenge::Destroyer, kSunTueThuSat, kSmallEasyChest},
    {std::nullopt, kNever, kSmallEasyChest},
    {TypeChallenge::GoldFarm, kSunMonWedFri, kBigEasyChest},
    {TypeChallenge::SuperBig, kSunTueThuSat, kBigEasyChest},
    {std::nullopt, kNever, kBigEasyChest},
}};

}  // namespace

// Only the first chest depends on the slot. The array is a temporary, but it holds pointers to
// constants, so the returned reference outlives it. An index outside 0 to 2 throws.
const Prizes& ChallengeItem::ChestPrizes(int index) const {
    return *std::array{&kSlotTable.at(mType).easyChest, &kMediumChest, &kHardChest}.at(index);
}

// A closed slot counts too, since `mActive` plays no part here.
bool ChallengeItem::HasChestToClaim() const {
    return std::ranges::count(mStatusRw, ClaimStatus::Claimable) > 0;
}

void ChallengeItem::SetFinish() {
    // After three wins `mCurrLv` is 3, one past the last chest, so a further win must not write.
    if (mCurrLv < kLevels) mStatusRw[mCurrLv++] = ClaimStatus::Claimable;
}

void ChallengeItem::ReceiveReward(int index) {
    if (mStatusRw.at(index) != ClaimStatus::Claimable) return;
    // Marked before the prizes are paid, so a repeated call stops at the check above.
    mStatusRw[index] = ClaimStatus::Claimed;
    ClaimAndReport(
        ChestPrizes(index).Bundle(),
        {{RewardId::Gold, {"Box Challenge", "gold_miniBox_ModeChallenge", "miniBox_ModeChallenge"}},
         {RewardId::Ruby, {"Box Challenge", "ruby_miniBox_ModeChallenge", "miniBox_ModeChallenge"}}});
}

void ChallengeItem::Reset() {
    mCurrLv = 0;
    mStatusRw.fill(ClaimStatus::Locked);
}

std::string ChallengeItem::Cv2String() const {
    return SaveText::Object()
        .Number("type", mType)
        .Number("active", mActive)
        .Number("level", mCurrLv)
        .Text("reward", SaveText::Write(",", mStatusRw))
        .Json();
}

void ChallengeItem::ParseFromText(const Data& item) {
    if (!item.IsMap()) {
        SaveText::Skipped("challenge", item.Text());
        return;
    }
    // `ChestPrizes` looks up the slot table with this number, so it must name an existing row.
    mType = SaveText::Corrected("challenge slot", item["type"].Int(), 0, Challenges::kSlots - 1);
    mActive = item["active"].Int();
    // `kLevels` itself is allowed: it means that all levels are won.
    mCurrLv = SaveText::Corrected("challenge level", item["level"].Int(), 0, kLevels);
    SaveText::Read(item["reward"].Text(), ",", mStatusRw);
}

Challenges::Challenges() {
    for (int slot = 0; slot < kSlots; ++slot) {
        mLsItem[slot].mType = slot;
    }
}

std::optional<TypeChallenge> Challenges::ModeOf(int slot) {
    return kSlotTable.at(slot).mode;
}

void Challenges::ResetData() {
    User& user = *User::Instance();
    if (!user.IsTimeKnown()) return ResetList();

    const int64_t now = user.ServerNow();
    // Day 0 gives 4, a Thursday; day 3 gives (3 + 4) % 7 = 0, a Sunday.
    const int64_t weekday = (now / kSecondsPerDay + kFirstWeekday) % 7;
    const bool newDay = now >= mTimeEnd;
    // Also on the same day: a visit without the server time has closed them all.
    for (int slot = 0; slot < kSlots; ++slot) {
        ChallengeItem& item = mLsItem[slot];
        // The shift comes before the `&`. On a Tuesday, 0b1010101 >> 2 is 0b10101, whose lowest
        // bit opens the slot.
        item.mActive = kSlotTable[slot].open >> weekday & 1;
        if (item.mActive && newDay) item.Reset();
    }
    if (!newDay) return;
    mTimeEnd = user.EndOfToday();
    user.SaveData();
}

void Challenges::ResetList() {
    for (ChallengeItem& item : mLsItem) {
        // Progress and `mTimeEnd` stay, so `ResetData` can reopen the slots on the same day with
        // their chests intact.
        item.mActive = 0;
    }
}

ChallengeItem& Challenges::GetItem(TypeChallenge mode) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (kSlotTable[slot].mode == mode) return mLsItem[slot];
    }
    return mLsItem.front();
}

std::string Challenges::Cv2String() const {
    return SaveText::Object().Number("end", mTimeEnd).Array("list", mLsItem).Json();
}

void Challenges::ParseFromText(const Data& section) {
    const Data& list = section["list"];
    // Without a saved list, the slots and the end time keep the values they have.
    if (list.Count() == 0) return;
    mTimeEnd = SaveText::ReadTime(section["end"]);
    for (int slot = 0; slot < list.Count(); ++slot) {
        if (slot < kSlots) {
            mLsItem[slot].ParseFromText(list[slot]);
        } else {
            SaveText::Skipped("challenge slot", std::to_string(slot));
        }
    }
}

}  // namespace game
