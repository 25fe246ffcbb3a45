/*
 * Rations offers by the server's day: a stored end of day decides when a count lapses.
 */
#include "shop/refills/daily_limits.h"

#include "framework/core/game_helper.h"
#include "profile/user.h"

namespace game {

int64_t EndOfDay(int64_t time) {
    return GameHelper::GetTimeStartDay(time) + kSecondsPerDay;
}

int DailyCount::Taken() {
    User& user = *User::Instance();
    // While the server time is unknown the old count stands. A count of 0 is left alone, so the
    // profile is saved once per lapse and not at every call.
    if (taken_ > 0 && user.IsTimeKnown() && user.ServerNow() >= dayEnd_) {
        taken_ = 0;
        user.SaveData();
    }
    return taken_;
}

int DailyCount::Take(int64_t now) {
    // Going through `Taken` turns yesterday's 3 into 1, not 4.
    taken_ = Taken() + 1;
    dayEnd_ = EndOfDay(now);
    return taken_;
}

void WatchTimedVideo(const Object* owner, std::function<void(int64_t now)> reward, int placement) {
    if (!User::Instance()->RequireTimeServer()) return;
    const auto onCompleted = [reward = std::move(reward), startedAt = User::Instance()->ServerNow()] {
        const User& user = *User::Instance();
        reward(user.IsTimeKnown() ? user.ServerNow() : startedAt);
    };
    AdsManager::Instance()->WatchVideo(owner, onCompleted, placement);
}

}  // namespace game
