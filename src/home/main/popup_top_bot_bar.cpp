/*
 * Keeps the counters around the home screens in step with the profile, treating falls and rises
 * differently. `old_` holds the settled balances: a value at or below it is written as soon as
 * `OnResChanged` arrives, while a higher one waits until the manager's `onCountUp` starts the
 * count or `ForceUpdateRes` settles it. Two endless routines started in `OnEnable` run beside
 * this, one paying out stamina for elapsed server time and one asking for that time.
 */
#include "home/main/popup_top_bot_bar.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/clock_text.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/native/device_services.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "framework/ui/touch_effects.h"
#include "framework/ui/vfx_manager.h"
#include "home/main/bottom_bar.h"
#include "home/main/main_menu_controller.h"
#include "profile/progress/stamina.h"
#include "profile/user.h"
#include "shop/refills/popup_stamina.h"

namespace game {

namespace {

constexpr int kIconsPerFlyIn = 30;
constexpr float kCountUpSeconds = 1;

// One point comes back every 20 minutes.
constexpr int64_t kSecondsPerStamina = 1200;
// A longer absence counts as this one, which refills an empty bar.
constexpr int64_t kLongestAbsence = Stamina::kFull * kSecondsPerStamina;
constexpr float kStaminaCheckSeconds = 0.25f;
constexpr float kTimeRetrySeconds = 2;

// Passes through off even when the shine is already on, so that the component sees a new enable.
void RestartShine(const Image& icon, bool shines) {
    IV_Highlight& shine = *icon.node->Get<IV_Highlight>();
    shine.SetEnabled(false);
    shine.SetEnabled(shines);
}

void ShowLock(Image& icon, bool isUnlocked) {
    RestartShine(icon, isUnlocked);
    if (!isUnlocked) icon.grey = true;
}

// The difference is taken in double, so that two distant ints cannot overflow it. The share is
// clamped because the last frame of a count can overshoot 1. From 100 to 250, a share of 0.5 gives
// 175.
int Between(int from, int to, float share) {
    return from + static_cast<int>((static_cast<double>(to) - from) * Clamp01(share));
}

}  // namespace

REGISTER_COMPONENT(PopupTopBotBar);

PopupTopBotBar::Balances PopupTopBotBar::Balances::OfProfile() {
    const User& user = *User::Instance();
    return {user.mGold, user.mRuby, user.mStamina->mCurrStamina};
}

void PopupTopBotBar::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(bot, manager, imgShop, imgTalentTree, imgChallenge);
    REQUIRED(tGold_, tRuby_, tEnergy_, tTime_, tLevel_, tDisplayName_, lvFil_, mRtTop_, mRtBot_);
    HANDLER(OnStaminaClick);
    HANDLER(OnSettingClick);
}

void PopupTopBotBar::OnEnable() {
    // Settles the counters first, so gains made while the bar was hidden appear without a
    // count-up.
    ForceUpdateRes();
    StartRoutine(RegenerateStamina());
    StartRoutine(RetryServerTime());
    ShowLock(*imgTalentTree, MainMenuController::unlockedTalentTree());
    ShowLock(*imgChallenge, MainMenuController::unlockedChallenge());
}

void PopupTopBotBar::Start() {
    EventDispatcher::Instance()->AddListener(EventKey::OnResChanged, this, &PopupTopBotBar::UpdateRes);
    manager->onCountUp.Add(this, [this] { CallLerpFx(); });
    // Must run only once: it adds to the current size, and a second call would grow the strips
    // again.
    ChangeHeight();
    tDisplayName_->text = "Player " + User::Instance()->mDisplayName;
}

// The strips grow by what a notch or a home bar covers.
void PopupTopBotBar::ChangeHeight() {
    mRtTop_->SetSizeDelta(mRtTop_->SizeDelta() + Vec2{0, GameHelper::GetUpSafeArea()});
    mRtBot_->SetSizeDelta(mRtBot_->SizeDelta() + Vec2{0, GameHelper::GetBottomSafeArea()});
}

void PopupTopBotBar::OnStaminaClick() {
    PopupUI::Instance()->Show<PopupStamina>(ShowType::NotHide);
}

void PopupTopBotBar::OnSettingClick() {
    PopupUI::Instance()->Show<PopUpSetting>(ShowType::NotHide);
}

void PopupTopBotBar::OpenTalentTree() {
    RestartShine(*imgTalentTree, true);
}

void PopupTopBotBar::OpenChallenge() {
    RestartShine(*imgChallenge, true);
}

void PopupTopBotBar::CallGetRuby() {
    manager->AddCoins(kIconsPerFlyIn);
}

void PopupTopBotBar::CallGetGold() {
    manager->AddGold(kIconsPerFlyIn);
}

void PopupTopBotBar::CallGetStam() {
    manager->AddStam(kIconsPerFlyIn);
}

void PopupTopBotBar::CallLerpFx() {
    StartRoutine(StartLerpRes(Balances::OfProfile()));
}

// `old_` stays put during the count, so each frame interpolates from the same start towards a goal
// fixed at the beginning. A counter without a rise is left alone.
Routine PopupTopBotBar::StartLerpRes(Balances goal) {
    for (float share = 0; share < 1;) {
        share += Time::Delta() / kCountUpSeconds;
        if (old_.gold < goal.gold) ShowGold(Between(old_.gold, goal.gold, share));
        if (old_.ruby < goal.ruby) ShowRuby(Between(old_.ruby, goal.ruby, share));
        if (old_.stamina < goal.stamina) ShowStamina(Between(old_.stamina, goal.stamina, share));
        co_await NextFrame();
    }
    // The profile may have changed during the count, so the end takes its present values and not
    // the goal.
    ForceUpdateRes();
}

void PopupTopBotBar::ForceUpdateRes() {
    // Once `old_` equals the profile, all three comparisons in `UpdateRes` hold and every counter
    // is written.
    old_ = Balances::OfProfile();
    UpdateRes();
}

// With 500 gold settled, a purchase down to 300 shows at once, while a reward up to 800 leaves the
// label as it is. `old_` itself is not moved here.
void PopupTopBotBar::UpdateRes() {
    const Balances now = Balances::OfProfile();
    if (now.gold <= old_.gold) ShowGold(now.gold);
    if (now.ruby <= old_.ruby) ShowRuby(now.ruby);
    if (now.stamina <= old_.stamina) ShowStamina(now.stamina);
    ShowLevel();
}

void PopupTopBotBar::ShowGold(int gold) {
    tGold_->text = GameHelper::CvInt2StringF(gold);
}

void PopupTopBotBar::ShowRuby(int ruby) {
    tRuby_->text = GameHelper::CvInt2StringF(ruby);
}

void PopupTopBotBar::ShowStamina(int stamina) {
    tEnergy_->text = fmt::format("{}/{}", stamina, Stamina::kFull);
}

void PopupTopBotBar::ShowLevel() {
    const User& user = *User::Instance();
    tLevel_->text = fmt::format("Lv.{}", user.mLevel);
    lvFil_->fillAmount = user.percentLevel();
}

Routine PopupTopBotBar::RegenerateStamina() {
    while (true) {
        co_await Seconds(kStaminaCheckSeconds);
        UpdateStamina();
    }
}

void PopupTopBotBar::UpdateStamina() {
    User& user = *User::Instance();
    Stamina& stamina = *user.mStamina;
    // A full bar has nothing to count down to.
    if (stamina.mCurrStamina >= Stamina::kFull) return tTime_->text.clear();
    if (!user.IsTimeKnown()) {
        tTime_->text = "...";
        return;
    }

    const int64_t now = user.ServerNow();
    const int64_t waited = std::min(now - stamina.mTimeRevival, kLongestAbsence);
    if (waited < 0) {
        // The clock was set back.
        stamina.mTimeRevival = now;
        user.SaveData();
    } else if (waited > kSecondsPerStamina) {
        // Whole points are paid and the remainder is kept: after 3000 seconds the gain is 2, and
        // the revival time is set 600 seconds back, so the next point is already half earned.
        const int gain = static_cast<int>(waited / kSecondsPerStamina);
        stamina.mCurrStamina = std::min(stamina.mCurrStamina + gain, Stamina::kFull);
        stamina.mTimeRevival = now - waited % kSecondsPerStamina;
        // The settled value moves along, so regenerated points show at once and do not wait for a
        // fly-in.
        old_.stamina = stamina.mCurrStamina;
        ShowStamina(old_.stamina);
        user.SaveData();
    } else {
        // At exactly 1200 seconds this is still the branch taken, with 0 left; the point is paid
        // by the next check that sees more.
        const int64_t left = kSecondsPerStamina - waited;
        tTime_->text = MinutesText(left);
    }
}

Routine PopupTopBotBar::RetryServerTime() {
    while (true) {
        co_await Seconds(kTimeRetrySeconds);
        // Asks on each round without testing whether the time is already known.
        User::Instance()->GetTimeServer();
    }
}

}  // namespace game
