#pragma once

#include "shop/refills/clock_popup.h"

namespace game {

// Refills stamina for rubies or for a video, each three times a server day. The counts and the waits are the
// profile's; without the server time both offers are locked.
class PopupStamina : public ClockPopup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void Refresh() override;
    void OnRubyClick();
    void OnVideoClick();

    // The attempts left, and the countdowns.
    Ref<Label> mTxtRuby_;
    Ref<Label> mTxtVd_;
    Ref<Label> mTxtTimeRuby_;
    Ref<Label> mTxtTimeVd_;
    Ref<Button> mBtRuby_;
    Ref<Button> mBtVd_;

    // Whether each offer was locked at the last refresh of this showing, its countdown running.
    bool rubyCounting_ = false;
    bool videoCounting_ = false;
};

}  // namespace game
