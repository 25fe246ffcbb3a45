#pragma once

#include "profile/claim_status.h"
#include "profile/prize.h"

namespace game {

// A reward for each of a new player's first seven days. A day without a visit is lost.
class WeekLogin {
public:
    static constexpr int kDays = 7;
    NESTED_ENUM(DayStatus, NotYet, Missed, Claimable, Claimed);

    static const Prizes& DayPrizes(int index);

    // Brings the days up to the server clock, and answers whether anything changed.
    bool InitData();
    void GetReward(int index);
    bool IsNoti() const;

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // 0 once the calendar has ended.
    int mActive = 1;
    std::array<DayStatus, kDays> mStatus{};
    // The pieces given so far, in the order of `HeroPieceRewards`.
    std::array<int, 6> mNumRecei{};

private:
    void GenFragHero(int count, RewardBundle& bundle);
};

// The endless 28-day calendar: each day with a visit opens the next slot, and counts as a login for the
// achievements and the seven-day goals.
class MonthLogin {
public:
    static constexpr int kSlots = 28;

    static const Prize& SlotPrize(int index);

    // Opens a slot on a new install day, and answers whether it did. A new cycle wipes unclaimed slots.
    bool InitData();
    void GetReward(int index);
    bool IsNoti() const;

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    std::array<RewardStatus, kSlots> mStatus{};
    // The install day seen last.
    int mDayRetention = -1;
    // The slot opened last, counted across cycles.
    int mNumOpen = -1;
};

}  // namespace game
