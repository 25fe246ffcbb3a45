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
    return {State().mCountRuby, State().mEndTimeRuby};
}

DailyCount VideoRefills() {
    return {State().mCountVideo, State().mEndTimeVideo};
}

void Refill(int amount, const std::string& package) {
    RewardBundle().Add(RewardId::Stamina, amount, ResourceSource{"Shop", package, package}).Grant();
    MainMenuController::Instance()->pop->CallGetStam();
}

void ShowOffer(Button& button, Label& attempts, Label& countdown, int taken, int64_t opensAt) {
    const User& user = *User::Instance();
    const bool online = user.IsTimeKnown();
    const int64_t wait = opensAt - user.ServerNow();
    button.interactable = online && wait <= 0;
    attempts.text = TextUtils::Format(TextUtils::STAMINA, online ? std::max(kAttemptsPerDay - taken, 0) : 0);
    countdown.text = online && wait > 0 ? HoursText(wait) : "";
}

}  // namespace

REGISTER_COMPONENT(PopupStamina);

void PopupStamina::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(mTxtRuby_, mTxtVd_, mTxtTimeRuby_, mTxtTimeVd_, mBtRuby_, mBtVd_);
    HANDLER(OnRubyClick);
    HANDLER(OnVideoClick);
}

void PopupStamina::Refresh() {
    const int bought = RubyRefills().Taken();
    const int64_t rubyOpensAt = bought >= kAttemptsPerDay ? State().mEndTimeRuby : 0;
    ShowOffer(*mBtRuby_, *mTxtRuby_, *mTxtTimeRuby_, bought, rubyOpensAt);
    ShowOffer(*mBtVd_, *mTxtVd_, *mTxtTimeVd_, VideoRefills().Taken(), State().mEndVideo);
}

void PopupStamina::OnRubyClick() {
    User& user = *User::Instance();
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
        State().mEndVideo = last ? EndOfDay(now) : now + kSecondsBetweenVideos;
        Refill(kVideoRefill, "stamina_by_ads");
        Refresh();
    });
}

}  // namespace game
