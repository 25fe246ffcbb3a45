#pragma once

#include <span>

#include "profile/claim_status.h"
#include "profile/reward.h"

namespace game {

// One of a map's three chests.
struct ChestChapterItem {
    // Its place among all chests.
    int index = 0;
    int mChapter = 0;
    int mMap = 0;
    // The minutes that a lost run must last to open it; 0 when only a win does.
    int mTime = 0;
    ClaimStatus mStatus = ClaimStatus::Locked;

    Reward Contents() const;
    // Grants the contents and answers them; the caller marks the chest and shows them.
    Reward GetReward() const;
    std::string Cv2String() const;
};

// The chests of the campaign's maps, in the order of the maps.
class ChestChapter {
public:
    static constexpr int kChestsPerMap = 3;
    static constexpr int kPageSize = 5;

    // The page that the chest bar shows: the one after the last claim, unless an earlier one still holds a
    // claimable chest.
    std::span<ChestChapterItem> GetListChest();

    // Adds the chests that the list lacks.
    void CreateData();
    std::string Cv2String() const;
    void ParseFromText(const Data& section);

    // The highest index claimed; -1 before the first claim.
    int mIdxReceiver = -1;
    List<ChestChapterItem> mLsItem;
};

}  // namespace game
