#pragma once

#include "framework/game.h"

namespace game {

// Pays for time away: gold and experience by the minute, design pieces by the hour and gear by the six hours,
// each on its own clock and for a day at most. Times are server seconds; the popups make sure they are known.
class Patrol {
public:
    static constexpr int kLongestPatrol = 24 * 3600;
    static constexpr int kQuickClaimsPerDay = 3;
    static constexpr int kQuickStaminaCost = 15;
    static constexpr int kSecondsBetweenAds = 300;

    struct Earnings {
        int gold = 0;
        int exp = 0;
        int pieces = 0;
        int gears = 0;

        bool operator==(const Earnings&) const = default;
    };
    enum class QuickClaim { ByAd, ByStamina };

    static int GoldPerHour();
    static int ExpPerHour();
    // What a quick claim pays.
    static Earnings GetNumRewardQuick();

    // Starts the clocks, once in a profile's life, and restarts those that a wrong clock set far ahead.
    void CreateData();
    // Refills the quick claims on a new install day; also restarts the clocks set far ahead.
    void Init();

    // Since the last claim, and at most `kLongestPatrol`.
    int SecondsOnPatrol() const;
    // What has gathered so far, and its claim. Partial hours stay on the clocks of pieces and gear.
    Earnings GetNumReward() const;
    void GetReward();
    // Leaves the clocks alone. The caller has checked that a claim is left, and takes its price.
    void GetQuickReward(QuickClaim type);
    bool isNoti() const;

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // Since when gold and experience, gear, and pieces have been gathering; -1 before the first sync.
    int64_t mTimeSt = -1;
    int64_t mTimeGear = -1;
    int64_t mTimeFrag = -1;
    // The last quick claim by ad.
    int64_t mTimeWaitAds = 0;
    // An install day, and the quick claims left on it.
    int mCurrDay = -1;
    int mNumAds = 0;
    int mNumSta = 0;

private:
    void RestartStaleClocks();
};

}  // namespace game
