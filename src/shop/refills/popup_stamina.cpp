/*
 * Sells stamina for rubies or a video and keeps both offers' attempts and countdowns on screen.
 * Each refresh works out an offer's count with `TakenToday`, then hands it with the opening time
 * to `ShowOffer`, whose answer is kept as the counting flag for the next refresh. That flag makes
 * both functions hold on to the old state until the countdown has visibly run out. A purchase
 * counts the attempt first, then grants the stamina and redraws.
 */
#include "shop/refills/popup_stamina.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/clock_text.h"
#include "framework/core/text_utils.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/events/achievement.h"
#include "profile/progress/stamina.h"
#include "profile/shop/payment.h"
#include "profile/user.h"
#include "shop/refills/daily_limits.h"

namespace game {

namespace {

constexpr Price kRubyPrice{RewardId::Ruby, 100};
constexpr int kRubyRefill = 15;
constexpr int kVideoRefill = 5;
constexpr int kAttemptsPerDay = 3;
constexpr int kSecondsBetweenVideos = 300;

Stamina& State() {
    return *User::Instance()->mStamina;
}

DailyCount RubyRefills() {
    // The result refers to the profile's own fields, so `Take` on this temporary changes the
    // profile.
    return {State().mCountRuby, State().mEndTimeRuby};
}

DailyCount VideoRefills() {
    return {State().mCountVideo, State().mEndTimeVideo};
}

void Refill(int amount, const std::string& package) {
    RewardBundle().Add(RewardId::Stamina, amount, ResourceSource{"Shop", package, package}).Grant();
    MainMenuController::Instance()->pop->CallGetStam();
}

// Answers whether the offer is locked. With `counting`, its countdown is on screen and reads 00:00:00 for a
// whole second before the offer opens; a popup shown in that second finds it open already.
bool ShowOffer(Button& button, Label& attempts, Label& countdown, int taken, int64_t opensAt, bool counting) {
    const User& user = *User::Instance();
    const bool online = user.IsTimeKnown();
    const int64_t wait = opensAt - user.ServerNow();
    // With an offer that opens at 1000, a running countdown at 1000 has a wait of 0 and is still
    // locked; at 1001 it opens. Without a countdown it is open at 1000.
    const bool locked = !online || (counting ? wait >= 0 : wait > 0);
    button.interactable = !locked;
    // Attempts never read below 0, and they read 0 while the server time is unknown.
    attempts.text = TextUtils::Format(TextUtils::STAMINA, online ? std::max(kAttemptsPerDay - taken, 0) : 0);
    countdown.text = online && locked ? HoursText(std::max<int64_t>(wait, 0)) : "";
    return locked;
}

// An offer's count of the day, unless its countdown is on screen: that keeps the day until it has run out.
int TakenToday(DailyCount today, int counted, bool counting, int64_t lockedUntil) {
    const User& user = *User::Instance();
    // At the very second the day ends, `Taken` would already reset the count, and a full set of
    // attempts would stand beside a countdown at zero. For a video watched shortly before
    // midnight, the old count stays until its wait is over.
    if (counting && user.IsTimeKnown() && user.ServerNow() <= lockedUntil) return counted;
    return today.Taken();
}

}  // namespace

REGISTER_COMPONENT(PopupStamina);

void PopupStamina::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(mTxtRuby_, mTxtVd_, mTxtTimeRuby_, mTxtTimeVd_, mBtRuby_, mBtVd_);
    HANDLER(OnRubyClick);
    HANDLER(OnVideoClick);
}

void PopupStamina::OnEnable() {
    // The flags belong to one showing, so they are cleared before the base class starts the
    // routine that reads them.
    rubyCounting_ = false;
    videoCounting_ = false;
    ClockPopup::OnEnable();
}

void PopupStamina::Refresh() {
    const Stamina& state = State();
    const int bought = TakenToday(RubyRefills(), state.mCountRuby, rubyCounting_, state.mEndTimeRuby);
    // Below the limit the opening time is 0, long past, so the ruby offer has no wait between
    // purchases.
    const int64_t rubyOpensAt = bought >= kAttemptsPerDay ? state.mEndTimeRuby : 0;
    rubyCounting_ = ShowOffer(*mBtRuby_, *mTxtRuby_, *mTxtTimeRuby_, bought, rubyOpensAt, rubyCounting_);
    const int watched = TakenToday(VideoRefills(), state.mCountVideo, videoCounting_, state.mEndVideo);
    videoCounting_ = ShowOffer(*mBtVd_, *mTxtVd_, *mTxtTimeVd_, watched, state.mEndVideo, videoCounting_);
}

void PopupStamina::OnRubyClick() {
    User& user = *User::Instance();
    // The time is checked before the payment, so no rubies are spent when the purchase could not
    // be dated.
    if (!user.RequireTimeServer() || !Pay(kRubyPrice)) return;
    RubyRefills().Take(user.ServerNow());
    user.mAchiement->AddValue(Achievement::TypeAchiement::Ruby, kRubyPrice.amount);
    LogSpend(kRubyPrice.currency, kRubyPrice.amount, {"Shop", "ruby_buy_stamina", "tab_stamina"});
    Refill(kRubyRefill, "stamina_by_ruby");
    Refresh();
}

void PopupStamina::OnVideoClick() {
    WatchTimedVideo(this, [this](int64_t now) {
        const bool last = VideoRefills().Take(now) >= kAttemptsPerDay;
        // The first two videos of a day lock the offer for 300 seconds, the third until the day
        // ends.
        State().mEndVideo = last ? EndOfDay(now) : now + kSecondsBetweenVideos;
        Refill(kVideoRefill, "stamina_by_ads");
        Refresh();
    });
}

}  // namespace game
