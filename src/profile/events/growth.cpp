/*
 * Runs the growth fund on a grid of status digits, one string per row and one character per
 * column. InitData turns locked digits claimable as the account level rises, whether or not a pack
 * is bought, and GetReward checks the pack only at the claim. A pack bought late therefore pays
 * for rows opened long before. The grid and the two pack flags are all that is saved.
 */
#include "profile/events/growth.h"

#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace prize;

// Levels must ascend, because InitData stops at the first row above the account level. At level 12
// it opens the rows for 5, 7 and 10.
constexpr std::array<Growth::Row, Growth::kRows> kRowTable{{
    {5, {Rubies(50), Rubies(500), Rubies(1500)}},
    {7, {Gold(10000), Rubies(500), Rubies(1500)}},
    {10, {Gold(15000), Rubies(700), Rubies(2000)}},
    {13, {Rubies(100), Rubies(700), Rubies(2000)}},
    {15, {Gold(20000), Rubies(700), Rubies(2000)}},
    {20, {Gold(30000), Rubies(700), Rubies(2000)}},
    {25, {Rubies(100), Rubies(1000), Rubies(3000)}},
    {30, {Gold(40000), Rubies(1000), Rubies(3000)}},
    {35, {Gold(50000), Rubies(1500), Rubies(5000)}},
    {40, {Rubies(200), Rubies(1500), Rubies(8000)}},
    {45, {Rubies(300), Rubies(2500), Rubies(10000)}},
}};
// For the analytics.
constexpr std::array<const char*, Growth::kColumns> kColumnNames{"free", "miniPack", "bigPack"};

// A status has to fit one character, so its number must stay below 10.
constexpr char Digit(RewardStatus status) {
    return static_cast<char>('0' + ToInt(status));
}

List<PrizeSource> SourcesOf(int level, int column) {
    const std::string cell = fmt::format("{}_lv{}", kColumnNames[column], level);
    // Gold names carry no column, which is enough while gold stands only in column 0; rubies occur
    // in all three and need the cell, as in "miniPack_lv7".
    return {{RewardId::Gold,
             {"Growth Funds", fmt::format("gold_claim_level_{}", level),
              fmt::format("growth_funds_lv{}", level)}},
            {RewardId::Ruby, {"Growth Funds", "ruby_growth_funds_" + cell, "gf_" + cell}}};
}

}  // namespace

Growth::Growth() {
    mSttRei.fill(std::string(kColumns, Digit(RewardStatus::Locked)));
}

const Growth::Row& Growth::GetRow(int row) {
    return kRowTable.at(row);
}

void Growth::InitData() {
    User& user = *User::Instance();
    const auto before = mSttRei;
    for (int row = 0; row < kRows && kRowTable[row].level <= user.mLevel; ++row) {
        // Only locked digits are replaced, so claimed cells stay claimed however often this runs.
        std::ranges::replace(mSttRei[row], Digit(RewardStatus::Locked), Digit(RewardStatus::Claimable));
    }
    if (mSttRei != before) user.SaveData();
}

bool Growth::GetStatusLock(int column) const {
    return (column == 1 && mPack1 != 1) || (column == 2 && mPack2 != 1);
}

RewardStatus Growth::GetStatusRei(int row, int column) const {
    return static_cast<RewardStatus>(mSttRei.at(row).at(column) - '0');
}

void Growth::GetReward(int row, int column) {
    if (GetStatusLock(column) || GetStatusRei(row, column) != RewardStatus::Claimable) return;
    // Marked before paying, so a repeated call stops at the check above.
    mSttRei[row][column] = Digit(RewardStatus::Claimed);
    ClaimAndReport(Prizes{kRowTable[row].cells[column]}.Bundle(), SourcesOf(kRowTable[row].level, column));
}

bool Growth::IsNoti() const {
    return std::ranges::count(mSttRei | std::views::join, Digit(RewardStatus::Claimable)) > 0;
}

std::string Growth::Cv2String() const {
    return SaveText::Write("=", mPack1, mPack2, mSttRei);
}

void Growth::ParseFromText(std::string_view text) {
    SaveText::Read(text, "=", mPack1, mPack2, mSttRei);
    SaveText::CorrectDigits("growth fund row", mSttRei, kColumns, Digit(RewardStatus::Claimed));
}

}  // namespace game
