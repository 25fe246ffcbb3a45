#pragma once

#include "profile/claim_status.h"
#include "profile/prize.h"

namespace game {

// The growth fund: rows of rewards that open with the account level. Column 0 is free; columns 1 and 2 pay
// once the mini pack and the big pack are bought, also for rows opened earlier.
class Growth {
public:
    static constexpr int kRows = 11;
    static constexpr int kColumns = 3;

    struct Row {
        int level;
        std::array<Prize, kColumns> cells;
    };

    Growth();

    static const Row& GetRow(int row);

    // Opens the rows that the account has reached.
    void InitData();
    // True while the column's pack is not bought.
    bool GetStatusLock(int column) const;
    RewardStatus GetStatusRei(int row, int column) const;
    void GetReward(int row, int column);
    // Also for the open cells of a pack not bought.
    bool IsNoti() const;

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // 1 once bought.
    int mPack1 = 0;
    int mPack2 = 0;
    // A `RewardStatus` digit for each column.
    std::array<std::string, kRows> mSttRei;
};

}  // namespace game
