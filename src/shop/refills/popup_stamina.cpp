#include "shop/refills/popup_stamina.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/clock_text.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/native/ads_manager.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/events/achievement.h"
#include "profile/progress/stamina.h"
#include "profile/shop/payment.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr Price kRubyPrice{RewardId::Ruby, 100};
constexpr int kRubyRefill = 15;
constexpr int kVideoRefill = 5;
constexpr int kAttemptsPerDay = 3;
constexpr int kSecondsBetweenVideos = 300;
constexpr float kRefreshSeconds = 0.2f;

// The day may end while the popup is open or a video plays, so every reading drops yesterday's counts first.
Stamina& Today() {
    User& user = *User::Instance();
    Stamina& stamina = *user.mStamina;
    const auto lapse = [&user](int& count, int64_t dayEnd) {
        if (count == 0 || !user.IsTimeKnown() || user.ServerNow() < dayEnd) return;
        count = 0;
        user.SaveData();
    };
    lapse(stamina.mCountRuby, stamina.mEndTimeRuby);
    lapse(stamina.mCountVideo, stamina.mEndTimeVideo);
    return stamina;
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

void PopupStamina::OnEnable() {
    PopupBase::OnEnable();
    StartRoutine(FollowClock());
}

Routine PopupStamina::FollowClock() {
    while (true) {
        Refresh();
        co_await Seconds(kRefreshSeconds);
    }
}

void PopupStamina::Refresh() {
    const Stamina& stamina = Today();
    const int64_t rubyOpensAt = stamina.mCountRuby >= kAttemptsPerDay ? stamina.mEndTimeRuby : 0;
    ShowOffer(*mBtRuby_, *mTxtRuby_, *mTxtTimeRuby_, stamina.mCountRuby, rubyOpensAt);
    ShowOffer(*mBtVd_, *mTxtVd_, *mTxtTimeVd_, stamina.mCountVideo, stamina.mEndVideo);
}

void PopupStamina::OnRubyClick() {
    User& user = *User::Instance();
    if (!user.RequireTimeServer() || !Pay(kRubyPrice)) return;
    Stamina& stamina = Today();
    ++stamina.mCountRuby;
    stamina.mEndTimeRuby = user.EndOfToday();
    user.mAchiement->AddValue(Achievement::TypeAchiement::Ruby, kRubyPrice.amount);
    LogSpend(kRubyPrice.currency, kRubyPrice.amount, {"Shop", "ruby_buy_stamina", "tab_stamina"});
    Refill(kRubyRefill, "stamina_by_ruby");
    Refresh();
}

void PopupStamina::OnVideoClick() {
    User& user = *User::Instance();
    if (!user.RequireTimeServer()) return;
    AdsManager::Instance()->WatchVideo(this, [this, now = user.ServerNow()] { OnVideoWatched(now); });
}

void PopupStamina::OnVideoWatched(int64_t startedAt) {
    const User& user = *User::Instance();
    // A long absence forgets the server time; the video then counts for the moment it began.
    const int64_t now = user.IsTimeKnown() ? user.ServerNow() : startedAt;
    Stamina& stamina = Today();
    ++stamina.mCountVideo;
    stamina.mEndTimeVideo = GameHelper::GetTimeStartDay(now) + kSecondsPerDay;
    stamina.mEndVideo =
        stamina.mCountVideo >= kAttemptsPerDay ? stamina.mEndTimeVideo : now + kSecondsBetweenVideos;
    Refill(kVideoRefill, "stamina_by_ads");
    Refresh();
}

}  // namespace game
