#pragma once

#include "framework/native/ads_manager.h"

// What the offers that are rationed by the server's clock have in common. Times are server seconds.
namespace game {

// When the day of that moment ends.
int64_t EndOfDay(int64_t time);

// How often an offer has been taken today: a view of two fields of the profile. The day may end while a
// screen is open or a video plays, so every use drops yesterday's count first.
class DailyCount {
public:
    DailyCount(int& taken, int64_t& dayEnd) : taken_(taken), dayEnd_(dayEnd) {}

    int Taken();
    // Counts one more for the day of `now`, and answers the new count. The caller saves.
    int Take(int64_t now);

private:
    int& taken_;
    int64_t& dayEnd_;
};

// Refuses with a toast while the server time is unknown. `reward` is told when the video ended; or when it
// began, if the time has been lost meanwhile, so that the device's clock never sets a timer.
void WatchTimedVideo(const Object* owner, std::function<void(int64_t now)> reward,
                     int placement = AdsManager::kNoPlacement);

}  // namespace game
