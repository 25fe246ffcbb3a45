#pragma once

#include "framework/ui/popup_base.h"
#include "profile/events/login_calendars.h"

// The two login calendars. Their rules are in profile/events/login_calendars.h.
namespace game {

class LoginCalendarView;
class SlotRewardElement;

// One day of a calendar: what it pays, and whether it can be claimed.
class LoginDayElement : public Component {
public:
    using Status = WeekLogin::DayStatus;

    void Describe(Fields& fields) override;

    // Once: its caption and its prizes. A `highlighted` day stands out until it can be claimed.
    void SetDay(LoginCalendarView& controller, int day, const Prizes& prizes, bool highlighted);
    void Initdata(Status state);
    void LockWhenFailed() { Initdata(Status::Missed); }
    void SetVisual(bool lockImg, bool claimText, bool bgDen, bool tickImg, bool canClaim);
    // The tap.
    virtual void Claim();

protected:
    Status mState_ = Status::NotYet;

private:
    Ref<Image> bgState_;
    Ref<Label> dayTxt_;
    List<Ref<SlotRewardElement>> slots_;
    Ref<Node> claimText_;
    Ref<Node> glow_;
    Ref<Node> lockImg_;
    // The dark cover of a day that is over, and the tick on it.
    Ref<Node> bgDen_;
    Ref<Node> tickImg_;
    // Backgrounds: claimable, ordinary, highlighted.
    Sprite sGreen_;
    Sprite sBlue_;
    Sprite sYellow_;

    Ref<LoginCalendarView> controller_;
    int mDay_ = 0;
    bool highlighted_ = false;
    bool canClaim_ = false;
};

// Answers every tap with a toast.
class SevendayElement : public LoginDayElement {
public:
    void Claim() override;
};

class ThirtyDayLoginElement : public LoginDayElement {};

// The days of a calendar. Without the server time they all look missed.
class LoginCalendarView : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Claim(int day) = 0;

protected:
    void Refresh();
    virtual void FetchDataSuccess() = 0;
    void FailedFetchData();

    List<Ref<LoginDayElement>> days_;
};

// The seven-day calendar.
class SevendayController : public LoginCalendarView {
public:
    void Awake() override;
    void OnEnable() override;
    void Claim(int day) override;

private:
    void FetchDataSuccess() override;
};

// The 28-day calendar, scrolled to the last slot that has opened.
class ThirtyDayLoginController : public LoginCalendarView {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Claim(int day) override;

private:
    void ChangeHeight();
    void FetchDataSuccess() override;
    void InitPosition();

    Ref<ScrollView> myScr_;
    // Room below the last row.
    Ref<Node> mRtBot_;
};

class Popup7daylogin : public PopupBase {
public:
    void OnCloseClick() override;
};

class Popup30daylogin : public Panel {
public:
    void OnCloseClick() override;
};

}  // namespace game
