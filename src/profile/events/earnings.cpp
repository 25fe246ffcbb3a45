/*
 * Passes the whole amount of a gold or ruby reward to two week-event goals, so one payout moves
 * both without being split; gold also raises the achievement counter, and a reward of another id
 * falls through untouched.
 */
#include "profile/events/earnings.h"

#include "profile/events/achievement.h"
#include "profile/events/week_event.h"
#include "profile/user.h"

namespace game {

void CountEarning(const Reward& reward) {
    using Goal = WeekEvent::TypeWeekEvent;
    User& user = *User::Instance();
    if (reward.id == RewardId::Ruby) {
        user.mWeekEvent->AddValue(Goal::Ruby, reward.amount);
        user.mWeekEvent->AddValue(Goal::Ruby2, reward.amount);
    } else if (reward.id == RewardId::Gold) {
        user.mWeekEvent->AddValue(Goal::Gold, reward.amount);
        user.mWeekEvent->AddValue(Goal::Gold2, reward.amount);
        user.mAchiement->AddValue(Achievement::TypeAchiement::Gold, reward.amount);
    }
}

}  // namespace game
