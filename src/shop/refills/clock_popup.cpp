/*
 * Runs the subclass's `Refresh` first thing after each enabling and then every 0.2 seconds, in an
 * endless routine.
 */
#include "shop/refills/clock_popup.h"

namespace game {

namespace {

constexpr float kRefreshSeconds = 0.2f;

}  // namespace

void ClockPopup::OnEnable() {
    PopupBase::OnEnable();
    StartRoutine(FollowClock());
}

Routine ClockPopup::FollowClock() {
    while (true) {
        Refresh();
        co_await Seconds(kRefreshSeconds);
    }
}

}  // namespace game
