/*
 * Draws the two login calendars and passes taps on to the profile. Each controller captions its
 * days in Awake, then at each showing calls InitData on its calendar and redraws: by the stored
 * statuses when the server time is known, otherwise with the days shown as missed. A tap goes from
 * the element to its controller, which claims from WeekLogin or MonthLogin and redraws the days.
 * SetDay has to come before Initdata, because the highlight it stores helps to decide the
 * background.
 */
#include "shop/events/login_popups.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/text_utils.h"
#include "framework/native/device_services.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/scroll_helpers.h"
#include "profile/user.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

namespace {

using Status = LoginDayElement::Status;

constexpr int kDaysInWeek = 7;
constexpr int kFirstHighlightedWeekday = 5;
// The list opens at its top until this slot has been opened.
constexpr int kFirstSlotScrolledTo = 14;
constexpr float kBottomRoom = 150;

WeekLogin& Week() {
    return *User::Instance()->mWeekLogin;
}

MonthLogin& Month() {
    return *User::Instance()->mMonthLogin;
}

// Has no case that gives Missed, so in the monthly calendar that look comes from LockWhenFailed.
Status StatusOf(RewardStatus slot) {
    if (slot == RewardStatus::Locked) return Status::NotYet;
    return slot == RewardStatus::Claimable ? Status::Claimable : Status::Claimed;
}

}  // namespace

REGISTER_COMPONENT(LoginDayElement);
REGISTER_COMPONENT(SevendayElement);
REGISTER_COMPONENT(ThirtyDayLoginElement);

void LoginDayElement::Describe(Fields& fields) {
    REQUIRED(bgState_, dayTxt_, slots_, claimText_, glow_, lockImg_, bgDen_, tickImg_);
    REQUIRED(sGreen_, sBlue_, sYellow_);
    HANDLER(Claim);
}

void LoginDayElement::SetDay(LoginCalendarView& controller, int day, const Prizes& prizes, bool highlighted) {
    controller_ = &controller;
    mDay_ = day;
    highlighted_ = highlighted;
    dayTxt_->text = fmt::format("{} {}", TextUtils::getText(TextUtils::MAIN_DAY), day + 1);
    ShowPrizes(slots_, prizes);
}

void LoginDayElement::Initdata(Status state) {
    mState_ = state;
    switch (state) {
        case Status::NotYet: SetVisual(true, false, false, false, false); break;
        case Status::Claimable: SetVisual(false, true, false, false, true); break;
        case Status::Missed: SetVisual(false, false, true, false, false); break;
        case Status::Claimed: SetVisual(false, false, true, true, false); break;
    }
}

void LoginDayElement::SetVisual(bool lockImg, bool claimText, bool bgDen, bool tickImg, bool canClaim) {
    lockImg_->SetActive(lockImg);
    claimText_->SetActive(claimText);
    glow_->SetActive(canClaim);
    bgDen_->SetActive(bgDen);
    tickImg_->SetActive(tickImg);
    canClaim_ = canClaim;
    // Claimable wins over the highlight, so a highlighted day is green while it can be claimed and
    // yellow again afterwards.
    bgState_->sprite = canClaim ? sGreen_ : highlighted_ ? sYellow_ : sBlue_;
}

void LoginDayElement::Claim() {
    // canClaim_ comes from the last SetVisual call, so a tap on a day drawn as locked, missed or
    // claimed does not reach the controller.
    if (canClaim_) controller_->Claim(mDay_);
}

void SevendayElement::Claim() {
    // Runs first, because the controller redraws the days before it returns. The switch then reads
    // the new state, so a claim that turns the day to Claimed ends in the same toast that a later
    // tap gives.
    LoginDayElement::Claim();
    switch (mState_) {
        case Status::NotYet: DialogToast::Ins->ShowToast(TextUtils::TOAST_CHUADENNGAY); break;
        case Status::Missed: DialogToast::Ins->ShowToast(TextUtils::TOAST_CLAIMEDFAILED); break;
        case Status::Claimed: DialogToast::Ins->ShowToast(TextUtils::TOAST_CLAIMED); break;
        case Status::Claimable: break;
    }
}

void LoginCalendarView::Describe(Fields& fields) {
    REQUIRED(days_);
}

void LoginCalendarView::Refresh() {
    if (User::Instance()->IsTimeKnown()) {
        FetchDataSuccess();
    } else {
        FailedFetchData();
    }
}

void LoginCalendarView::FailedFetchData() {
    for (const auto& day : days_) {
        day->LockWhenFailed();
    }
}

REGISTER_COMPONENT(SevendayController);

void SevendayController::Awake() {
    // days_ must hold at least kDays elements, in day order.
    for (int day = 0; day < WeekLogin::kDays; ++day) {
        days_[day]->SetDay(*this, day, WeekLogin::DayPrizes(day), day == WeekLogin::kDays - 1);
    }
}

void SevendayController::OnEnable() {
    Week().InitData();
    Refresh();
}

void SevendayController::FetchDataSuccess() {
    for (int day = 0; day < WeekLogin::kDays; ++day) {
        days_[day]->Initdata(Week().mStatus[day]);
    }
}

void SevendayController::Claim(int day) {
    Week().GetReward(day);
    FetchDataSuccess();
}

REGISTER_COMPONENT(ThirtyDayLoginController);

void ThirtyDayLoginController::Describe(Fields& fields) {
    LoginCalendarView::Describe(fields);
    REQUIRED(myScr_, mRtBot_);
}

void ThirtyDayLoginController::Awake() {
    ChangeHeight();
    for (int day = 0; day < MonthLogin::kSlots; ++day) {
        // Marks the last two of each seven: slot 12 gives 12 % 7 = 5 and is highlighted, slot 11
        // gives 4 and is not. The captions are one higher.
        const bool highlighted = day % kDaysInWeek >= kFirstHighlightedWeekday;
        days_[day]->SetDay(*this, day, {MonthLogin::SlotPrize(day)}, highlighted);
    }
}

void ThirtyDayLoginController::ChangeHeight() {
    mRtBot_->SetSize({mRtBot_->Size().x, GameHelper::GetBottomSafeArea() + kBottomRoom});
}

void ThirtyDayLoginController::OnEnable() {
    Month().InitData();
    Refresh();
}

void ThirtyDayLoginController::FetchDataSuccess() {
    for (int day = 0; day < MonthLogin::kSlots; ++day) {
        days_[day]->Initdata(StatusOf(Month().mStatus[day]));
    }
    // Also runs after a claim, so the list moves back to the latest opened slot then.
    InitPosition();
}

void ThirtyDayLoginController::InitPosition() {
    // Searches from the end, so the first slot that is not locked is the latest one opened. If the
    // slots from 14 up are still locked, the loop runs out and the position stays as it was.
    for (int day = MonthLogin::kSlots - 1; day >= kFirstSlotScrolledTo; --day) {
        if (Month().mStatus[day] == RewardStatus::Locked) continue;
        ScrollRectExtensions::SnapTo(*myScr_, *days_[day]->node);
        // The last rows cannot reach the top of the view; without this the list would spring back.
        myScr_->SetNormalizedPosition({0, std::max(myScr_->NormalizedPosition().y, 0.0f)});
        return;
    }
}

void ThirtyDayLoginController::Claim(int day) {
    Month().GetReward(day);
    FetchDataSuccess();
}

REGISTER_COMPONENT(Popup7daylogin);

void Popup7daylogin::OnCloseClick() {
    Bounce([this] {
        // Raised before Close, so the listeners are called while the popup has not been closed
        // yet.
        GM_GlobalEvent::On7login();
        Close();
    });
}

REGISTER_COMPONENT(Popup30daylogin);

void Popup30daylogin::OnCloseClick() {
    GM_GlobalEvent::On30login();
    Close();
}

}  // namespace game
