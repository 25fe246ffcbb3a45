/*
 * Draws the daily battle once per install day and tracks its three chests. `InitData` picks a
 * modifier for each side and a level file, then draws the powers from that file's lists. The end
 * of a battle leads to `SetTimeFinish` or `SetFinish`, which unlock chests, and `GetReward` pays
 * an unlocked one. The whole state is saved as one line of values joined by "=", which are
 * recognised by position alone.
 */
#include "profile/challenges/daily_challenge.h"

#include "engine/core/data.h"
#include "framework/battle_support/preb_mananger.h"
#include "framework/core/text_utils.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

using namespace prize;
using Modifier = TypeDailyChallenge;

constexpr std::array<Prize, DailyChallenge::kChests> kChestTable{GoldPerMap(2500), Rubies(50), SilverKeys(1)};
constexpr int kLevelFiles = 3;
// Per cent.
constexpr int kHighestPower = 1000;
// As a file's "type_Map", it asks for any one of the first three kinds.
constexpr int kAnyMap = 5;
constexpr int kDrawnMapKinds = 3;

// One of "80-100-120".
int DrawEntry(const Data& list) {
    // The dash is the separator, so a list cannot hold negative numbers.
    const std::optional<int> entry = ParseInt(Random::Pick(Split(list.Text(), "-")));
    if (!entry) list.Fail("expected whole numbers joined by '-'");
    return *entry;
}

}  // namespace

const Prize& DailyChallenge::ChestPrize(int index) {
    return kChestTable.at(index);
}

std::string DailyChallenge::GetModifierText(TypeDailyChallenge modifier) {
    // The keys count from 1: `Olaf` has the value 4 and reads "DLG_MODE_5".
    return TextUtils::getText(TextUtils::Named(fmt::format("DLG_MODE_{}", ToInt(modifier) + 1)));
}

void DailyChallenge::InitData() {
    User& user = *User::Instance();
    // The day alone does not tell: a clock set back can make it the -1 of a new profile.
    const bool isDrawn = mPowerHero > 0 && mPowerEne > 0;
    if (!user.IsTimeKnown() || (isDrawn && !User::IsNewPeriod(mRetention, user.InstallDay()))) return;

    mRetention = user.InstallDay();
    // Chests that were unlocked but not collected are lost with the new draw.
    mSttRw.fill(ClaimStatus::Locked);
    mIdBuffHero = Random::Between(Modifier::PerRandom, Modifier::IncreDamagExtra);
    mIdBuffEnemy = Random::Between(Modifier::ShieldBlockDamage, Modifier::SpawnMiniBoss124);
    // Must come before the level is loaded, because the powers below are drawn from this file.
    mFile = Random::Int(0, kLevelFiles);

    const Data level = PrebMananger::GetDataDailyChallenge(mFile);
    mStat = DrawEntry(level["statsHero"]);
    mPowerHero = DrawEntry(level["randomPowerHero"]);
    mPowerEne = DrawEntry(level["randomPowerEnemy"]);
    mTypeMap = level["type_Map"].Int();
    if (mTypeMap == kAnyMap) mTypeMap = Random::Int(0, kDrawnMapKinds);
    user.SaveData();
}

void DailyChallenge::SetTimeFinish(int second) {
    for (size_t chest = 0; chest < kSecondsForChest.size(); ++chest) {
        // Lasting 200 seconds opens the first chest (180) but not the second (240). The third is
        // not in `kSecondsForChest`, so only a victory opens it. A claimed chest is never opened
        // again.
        if (second < kSecondsForChest[chest] || mSttRw[chest] != ClaimStatus::Locked) continue;
        mSttRw[chest] = ClaimStatus::Claimable;
        User::Instance()->SaveData();
    }
}

void DailyChallenge::SetFinish() {
    // Only locked chests change, so those already claimed stay claimed.
    std::ranges::replace(mSttRw, ClaimStatus::Locked, ClaimStatus::Claimable);
    User::Instance()->SaveData();
}

void DailyChallenge::GetReward(int index) {
    if (mSttRw.at(index) != ClaimStatus::Claimable) return;
    mSttRw[index] = ClaimStatus::Claimed;
    ClaimAndReport(
        Prizes{kChestTable[index]}.Bundle(),
        {{RewardId::Gold, {"BoxDailyChallenge", "gold_miniBox_DailyChallenge", "miniBox_DailyChallenge"}},
         {RewardId::Ruby, {"BoxDailyChallenge", "ruby_miniBox_DailyChallenge", "miniBox_DailyChallenge"}}});
}

std::string DailyChallenge::Cv2String() const {
    // `ParseFromText` reads the same fields in the same order, so the two lists must change
    // together.
    return SaveText::Write("=", mRetention, mFile, mStat, mPowerHero, mPowerEne, mTypeMap, mIdBuffHero,
                           mIdBuffEnemy, mSttRw);
}

void DailyChallenge::ParseFromText(std::string_view text) {
    SaveText::Read(text, "=", mRetention, mFile, mStat, mPowerHero, mPowerEne, mTypeMap, mIdBuffHero,
                   mIdBuffEnemy, mSttRw);
    mFile = SaveText::Corrected("daily challenge file", mFile, 0, kLevelFiles - 1);
    // A power that ends up as 0 makes `InitData` treat the battle as not drawn and draw it again.
    for (int* power : {&mPowerHero, &mPowerEne}) {
        *power = SaveText::Corrected("a daily power", *power, 0, kHighestPower);
    }
    // The upper bound leaves out `NotAutoHP`, which has no text. Either side accepts the whole
    // range, so a hero's modifier is not checked to be from the hero's half.
    for (Modifier* modifier : {&mIdBuffHero, &mIdBuffEnemy}) {
        *modifier = static_cast<Modifier>(
            SaveText::Corrected("a daily modifier", ToInt(*modifier), 0, ToInt(Modifier::SpawnMiniBoss124)));
    }
}

}  // namespace game
