#pragma once

#include "framework/ui/popup_base.h"

namespace game {

// A popup with countdowns. It redraws itself from the profile several times a second, so what it shows stays
// true across the end of a day and a loss of the server time.
class ClockPopup : public PopupBase {
public:
    void OnEnable() override;

private:
    virtual void Refresh() = 0;
    Routine FollowClock();
};

}  // namespace game
