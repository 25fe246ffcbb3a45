#pragma once

#include <array>

#include "framework/game.h"

namespace game {

// One map of the campaign. The profile counts chapters and maps from 0, the battle from 1.
struct GameProgressItem {
    int mChapter = 0;
    int mMap = 0;
    // Seconds, kept by the result popups.
    int mTime = 0;

    bool IsLock() const;
    std::string Cv2String() const;
};

// How far the player has come in the campaign, and which map is selected.
class GameProgress {
public:
    static constexpr int kChapters = 5;
    static constexpr std::array<int, kChapters> kMapsInChapter{3, 4, 5, 5, 5};

    // Every map in order, as in a new profile.
    static List<GameProgressItem> Campaign();
    static std::string GetNameChapter(int chapter);

    // Null when there is no such map.
    GameProgressItem* GetItem(int chapter, int map);
    bool CheckLockChapter(int chapter) const { return mMaxChapter < chapter; }
    // The progress factor that scales most rewards: the furthest map's place in the campaign, from 1.
    int GetIdxPass() const;

    // Adds the maps that the list lacks.
    void CreateData();
    std::string Cv2String() const;
    void ParseFromText(const Data& section);

    // The furthest map unlocked; the chapter is `kChapters` once the last map is cleared.
    int mMaxChapter = 0;
    int mMaxMap = 0;
    // The map that Play starts.
    int mCurrChapter = 0;
    int mCurrMap = 0;
    List<GameProgressItem> mLsItem;
};

}  // namespace game
