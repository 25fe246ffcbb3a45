/*
 * Keeps the campaign as one flat list of maps in playing order and measures progress against it.
 * The furthest map is a chapter and map pair, and locks, the reward factor and the limits on
 * loading all derive from that pair. Loading rebuilds the list from the campaign table and copies
 * the saved times into it; `CreateData` then appends the maps that are still absent. That append
 * relies on the list being an unbroken beginning of the campaign.
 */
#include "profile/progress/game_progress.h"

#include "engine/core/data.h"
#include "framework/core/text_utils.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr std::array<TextKey, GameProgress::kChapters> kChapterNames{
    TextUtils::CHAPTER_1_NAME, TextUtils::CHAPTER_2_NAME, TextUtils::CHAPTER_3_NAME,
    TextUtils::CHAPTER_4_NAME, TextUtils::CHAPTER_5_NAME};

// -1 when there is no such map.
int IndexOfMap(const List<GameProgressItem>& maps, int chapter, int map) {
    for (int i = 0; i < maps.Count(); ++i) {
        if (maps[i].mChapter == chapter && maps[i].mMap == map) return i;
    }
    return -1;
}

int LastMapOf(int chapter) {
    // One past the last chapter is a legal input here: a finished campaign stands at chapter 5,
    // map 0.
    return chapter < GameProgress::kChapters ? GameProgress::kMapsInChapter.at(chapter) - 1 : 0;
}

}  // namespace

bool GameProgressItem::IsLock() const {
    const GameProgress& progress = *User::Instance()->mGamePrg;
    // Pairs compare by chapter first, then by map. With the furthest map at (1, 2), map (1, 3) is
    // locked and (0, 2) is open; at (5, 0) nothing is locked.
    return std::pair(mChapter, mMap) > std::pair(progress.mMaxChapter, progress.mMaxMap);
}

std::string GameProgressItem::Cv2String() const {
    return SaveText::Object().Number("chapter", mChapter).Number("map", mMap).Number("time", mTime).Json();
}

List<GameProgressItem> GameProgress::Campaign() {
    List<GameProgressItem> maps;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        for (int map = 0; map <= LastMapOf(chapter); ++map) {
            maps.push_back({chapter, map});
        }
    }
    return maps;
}

std::string GameProgress::GetNameChapter(int chapter) {
    return TextUtils::getText(kChapterNames.at(chapter));
}

GameProgressItem* GameProgress::GetItem(int chapter, int map) {
    const int index = IndexOfMap(mLsItem, chapter, map);
    // Points into `mLsItem`, so it must not be kept across `CreateData` or `ParseFromText`, which
    // can move the elements.
    return index < 0 ? nullptr : &mLsItem[index];
}

int GameProgress::GetIdxPass() const {
    const int index = IndexOfMap(mLsItem, mMaxChapter, mMaxMap);
    // Chapter 1, map 2 lies at index 3 + 2 = 5 and gives 6. A finished campaign matches no entry
    // and gives the full count, 22.
    return index < 0 ? mLsItem.Count() : index + 1;
}

void GameProgress::CreateData() {
    const List<GameProgressItem> campaign = Campaign();
    if (mLsItem.Count() >= campaign.Count()) return;
    // Whoever had finished an earlier, shorter campaign goes on with the first new chapter.
    const int knownChapters = mLsItem.empty() ? 0 : mLsItem.back().mChapter + 1;
    // With 17 maps listed, the last is in chapter 3, so 4 chapters are known and a furthest
    // chapter of 5 drops to 4. The map is limited afterwards because its range depends on the
    // chapter.
    mMaxChapter = std::min(mMaxChapter, knownChapters);
    mMaxMap = std::min(mMaxMap, LastMapOf(mMaxChapter));
    mLsItem.insert(mLsItem.end(), campaign.begin() + mLsItem.Count(), campaign.end());
    User::Instance()->SaveData();
}

std::string GameProgress::Cv2String() const {
    return SaveText::Object()
        .Number("mchap", mMaxChapter)
        .Number("mmap", mMaxMap)
        .Number("cchap", mCurrChapter)
        .Number("cmap", mCurrMap)
        .Array("list", mLsItem)
        .Json();
}

void GameProgress::ParseFromText(const Data& section) {
    mMaxChapter = SaveText::ReadCount(section["mchap"], kChapters);
    mMaxMap = SaveText::ReadCount(section["mmap"], LastMapOf(mMaxChapter));
    // Stops one chapter short of the limit above, since the selected map has to exist even when
    // the campaign is finished.
    mCurrChapter = SaveText::ReadCount(section["cchap"], kChapters - 1);
    mCurrMap = SaveText::ReadCount(section["cmap"], LastMapOf(mCurrChapter));

    // The list is always the beginning of the campaign, whatever its rows claim to be.
    const Data& rows = section["list"];
    mLsItem = Campaign();
    mLsItem.resize(SaveText::Corrected("the number of maps", rows.Count(), 0, mLsItem.Count()));
    for (const Data& row : rows.Items()) {
        // Rows are matched by chapter and map, not by position. With three rows, only chapter 0 is
        // kept, so a row for chapter 1 finds no item and is reported.
        GameProgressItem* item = row.IsMap() ? GetItem(row["chapter"].Int(), row["map"].Int()) : nullptr;
        if (item) {
            item->mTime = SaveText::ReadCount(row["time"]);
        } else {
            SaveText::Skipped("map",
                              row.IsMap() ? row["chapter"].Text() + "-" + row["map"].Text() : row.Text());
        }
    }
}

}  // namespace game
