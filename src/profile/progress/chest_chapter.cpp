/*
 * Builds the campaign's chests from a fixed table, pays their contents and picks the five that the
 * chest bar shows. A chest's index drives everything: it gives the position in the list, the kind
 * of reward and the saved row that belongs to it. Loading starts from the table's chests and lays
 * the saved minutes and status over them, and `CreateData` then appends those that a shorter save
 * lacks.
 */
#include "profile/progress/chest_chapter.h"

#include "engine/core/data.h"
#include "profile/progress/game_progress.h"
#include "profile/save_text.h"

namespace game {

namespace {

constexpr int kBaseGold = 10000;
constexpr int kGoldPerChapter = 2000;
constexpr int kRubies = 100;
constexpr int kMinutesPerDay = 24 * 60;

// The minutes of a map's three chests.
using Minutes = std::array<int, ChestChapter::kChestsPerMap>;
constexpr Minutes kShort{3, 5, 0};
constexpr Minutes kMedium{3, 7, 0};
constexpr Minutes kLong{4, 8, 0};

// By chapter and map.
constexpr std::array<Minutes, 5> kMinutes[GameProgress::kChapters] = {
    {kLong, kMedium, kShort},
    {kLong, kShort, kMedium, kShort},
    {kLong, kMedium, kShort, kLong, kShort},
    {kMedium, kLong, kMedium, kLong, kShort},
    {kLong, kMedium, kShort, kLong, kMedium},
};

List<ChestChapterItem> AllChests() {
    List<ChestChapterItem> chests;
    for (const GameProgressItem& map : GameProgress::Campaign()) {
        for (const int minutes : kMinutes[map.mChapter].at(map.mMap)) {
            // The count before the insertion becomes the index, so indices run from 0 without gaps
            // and equal the list position. `GetListChest` and `ParseFromText` rely on that.
            chests.push_back({chests.Count(), map.mChapter, map.mMap, minutes});
        }
    }
    return chests;
}

int StartOfPage(int index) {
    // Rounds down to a multiple of the page size: 7 gives 5.
    return index - index % ChestChapter::kPageSize;
}

}  // namespace

Reward ChestChapterItem::Contents() const {
    const std::array<Reward, ChestChapter::kChestsPerMap> contents{{
        {RewardId::Gold, kBaseGold + kGoldPerChapter * mChapter},
        {RewardId::Ruby, kRubies},
        {RewardId::GoldKey, 1},
    }};
    // The place within the map picks the reward: index 7 leaves 1, the rubies.
    return contents.at(index % ChestChapter::kChestsPerMap);
}

Reward ChestChapterItem::GetReward() const {
    const Reward reward = Contents();
    RewardBundle().Add(reward.id, reward.amount).Grant();
    if (reward.id != RewardId::GoldKey) {
        const char* package = reward.id == RewardId::Gold ? "gold_complete_mapPvE" : "ruby_complete_mapPvE";
        LogGain(reward.id, reward.amount, {"PvE Box Complete", package, "mini_box_map_PvE"});
    }
    return reward;
}

std::string ChestChapterItem::Cv2String() const {
    return SaveText::Write(",", mChapter, mMap, mTime, mStatus);
}

std::span<ChestChapterItem> ChestChapter::GetListChest() {
    // The cap keeps a full page inside the list: of 66 chests, a last claim of 64 would start at
    // 65 but starts at 61. The list must hold at least one page.
    int start = std::min(StartOfPage(mIdxReceiver + 1), mLsItem.Count() - kPageSize);
    const auto waiting = std::ranges::find(mLsItem, ClaimStatus::Claimable, &ChestChapterItem::mStatus);
    if (waiting != mLsItem.end()) start = std::min(start, StartOfPage(waiting->index));
    return {&mLsItem[start], kPageSize};
}

void ChestChapter::CreateData() {
    const List<ChestChapterItem> all = AllChests();
    // Chests already present keep their status; only the tail is copied.
    mLsItem.insert(mLsItem.end(), all.begin() + mLsItem.Count(), all.end());
}

std::string ChestChapter::Cv2String() const {
    return SaveText::Object().Number("idx", mIdxReceiver).Text("list", SaveText::Write("=", mLsItem)).Json();
}

void ChestChapter::ParseFromText(const Data& section) {
    mLsItem = AllChests();
    mIdxReceiver =
        SaveText::Corrected("the last chest claimed", section["idx"].Int(), -1, mLsItem.Count() - 1);
    const List<std::string> rows = SaveText::Fields(section["list"].Text(), "=");
    // After this the list has no more chests than there are rows, so `rows[chest.index]` below
    // stays in range.
    mLsItem.resize(SaveText::Corrected("the number of chests", rows.Count(), 0, mLsItem.Count()));
    for (ChestChapterItem& chest : mLsItem) {
        const std::string& row = rows[chest.index];
        // Reading into a copy leaves the chest locked, with the table's minutes, when its row is
        // malformed or names another map.
        ChestChapterItem saved = chest;
        const bool wellFormed =
            SaveText::Read(row, ",", saved.mChapter, saved.mMap, saved.mTime, saved.mStatus);
        if (wellFormed && saved.mChapter == chest.mChapter && saved.mMap == chest.mMap) {
            chest.mTime = SaveText::Corrected("a chest's minutes", saved.mTime, 0, kMinutesPerDay);
            chest.mStatus = saved.mStatus;
        } else {
            SaveText::Skipped("chest", row);
        }
    }
}

}  // namespace game
