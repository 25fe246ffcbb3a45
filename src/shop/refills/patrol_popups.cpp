/*
 * Shows what the patrol has earned in two popups that swap places, both redrawn by the routine of
 * `ClockPopup`. They reach the patrol through `Today`, which renews the daily counts before they
 * are read or used up. Each claim needs the server time first and only then changes the patrol.
 * The ordinary claim closes its popup, while the quick claims stay open and redraw at once.
 */
#include "shop/refills/patrol_popups.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/clock_text.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"
#include "home/main/main_menu_controller.h"
#include "profile/progress/stamina.h"
#include "profile/reward.h"
#include "profile/user.h"
#include "shop/refills/daily_limits.h"
#include "shop/refills/popup_stamina.h"

namespace game {

namespace {

constexpr float kSpinDegrees = 175;
constexpr float kSpinSeconds = 0.35f;

// With today's quick claims. Only the server's clock may say that a new day has begun.
Patrol& Today() {
    const User& user = *User::Instance();
    if (user.IsTimeKnown()) user.mPatrol->Init();
    return *user.mPatrol;
}

std::string RemainText(int claims) {
    // Both 0 and 1 take the first text, 2 and more the other; the number then replaces the "%".
    const TextKey key =
        claims < 2 ? TextUtils::PATROL_AFK_QUICKEARNINGS_REMAIN1 : TextUtils::PATROL_AFK_QUICKEARNINGS_REMAIN;
    return Replace(TextUtils::getText(key), "%", std::to_string(claims));
}

}  // namespace

REGISTER_COMPONENT(AFK_SlotReward);

void AFK_SlotReward::Describe(Fields& fields) {
    REQUIRED(txtCount_);
}

void AFK_SlotReward::InitData(int amount) {
    SetActive(amount > 0);
    txtCount_->text = GameHelper::CvInt2StringF(amount);
}

void PatrolPopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(slotRewards_);
}

void PatrolPopup::ShowEarnings(const Patrol::Earnings& earnings) {
    int slot = 0;
    // The order has to match that of `slotRewards_`, which needs an entry for each of the four
    // amounts.
    for (const int amount : {earnings.gold, earnings.exp, earnings.pieces, earnings.gears}) {
        slotRewards_[slot++]->InitData(amount);
    }
}

REGISTER_COMPONENT(PopupAFK);

void PopupAFK::Describe(Fields& fields) {
    PatrolPopup::Describe(fields);
    REQUIRED(txtGold_, txtExp_, txtTime_, bt_, noti_);
    HANDLER(OnClaim);
    HANDLER(OnOpenQuickClaim);
}

void PopupAFK::Refresh() {
    const Patrol& patrol = Today();
    const Patrol::Earnings earnings = patrol.GetNumReward();
    ShowEarnings(earnings);
    // Earnings equal to a default `Earnings` mean that there is nothing to claim, so the button
    // goes dead.
    bt_->interactable = earnings != Patrol::Earnings{};
    txtGold_->text = GameHelper::CvInt2StringF(Patrol::GoldPerHour()) + "/h";
    txtExp_->text = GameHelper::CvInt2StringF(Patrol::ExpPerHour()) + "/h";
    txtTime_->text = HoursText(patrol.SecondsOnPatrol());
    noti_->SetActive(patrol.isNoti());
}

void PopupAFK::OnClaim() {
    if (!User::Instance()->RequireTimeServer()) return;
    Close();
    Today().GetReward();
}

void PopupAFK::OnOpenQuickClaim() {
    if (!User::Instance()->RequireTimeServer()) return;
    Close();
    PopupUI::Instance()->Show<PopupAFKquick>(ShowType::NotHide);
}

// Only this way of closing calls `CallLevelUpCaseFromOther`; a claim and the switch to the quick
// popup close without it.
void PopupAFK::OnCloseClick() {
    Bounce([this] {
        Close();
        MainMenuController::Instance()->CallLevelUpCaseFromOther();
    });
}

REGISTER_COMPONENT(PopupAFKquick);

void PopupAFKquick::Describe(Fields& fields) {
    PatrolPopup::Describe(fields);
    REQUIRED(btAds_, btAdsGuide_, btClaim_, txtRemainAds_, txtRemain_);
    HANDLER(OnQuickClaim);
    HANDLER(OnQuickClaimAds);
}

void PopupAFKquick::OnEnable() {
    PatrolPopup::OnEnable();
    // Undoes the turn that `OnCloseClick` gave the frame, which would otherwise still be there if
    // the same popup is shown again.
    mainFrame->SetLocalRotation(0);
}

void PopupAFKquick::Refresh() {
    const Patrol& patrol = Today();
    ShowEarnings(Patrol::GetNumRewardQuick());
    txtRemainAds_->text = RemainText(patrol.mNumAds);
    txtRemain_->text = RemainText(patrol.mNumSta);
    btClaim_->interactable = patrol.mNumSta > 0;

    // The day's first video does not wait for yesterday's last.
    const int64_t wait = patrol.mTimeWaitAds + Patrol::kSecondsBetweenAds - User::Instance()->ServerNow();
    // The wait counts only between the first and the last video of a day. With no claims left the
    // button is off anyway, and the caption stays the usual one instead of a countdown that would
    // lead to nothing.
    const bool waiting = wait > 0 && patrol.mNumAds > 0 && patrol.mNumAds < Patrol::kQuickClaimsPerDay;
    btAds_->interactable = patrol.mNumAds > 0 && !waiting;
    btAdsGuide_->text = waiting ? MinutesText(wait) : TextUtils::getText(TextUtils::PATROL_WATCHADS);
}

void PopupAFKquick::OnQuickClaim() {
    User& user = *User::Instance();
    if (!user.RequireTimeServer()) return;
    // A shortage is caught before anything is spent, so that the player is led to the refill
    // popup, with a toast to say why.
    if (user.mStamina->mCurrStamina < Patrol::kQuickStaminaCost) {
        PopupUI::Instance()->Show<PopupStamina>(ShowType::NotHide);
        DialogToast::Ins->ShowToast(TextUtils::STAMINA_NOTENOUGH);
        return;
    }
    // If the payment fails, the claim ends here and no reward is given.
    if (!user.mStamina->UsingStamina(Patrol::kQuickStaminaCost)) return;
    Today().GetQuickReward(Patrol::QuickClaim::ByStamina);
    Refresh();
    LogSpend(RewardId::Stamina, Patrol::kQuickStaminaCost,
             {"AFK", "stamina_using_quick_earnings", "stamina_quick_earnings"});
}

void PopupAFKquick::OnQuickClaimAds() {
    WatchTimedVideo(this, [this](int64_t now) {
        // The patrol is fetched when the video has ended, not before: the day may have turned
        // meanwhile, and the counts must be renewed before one is used up.
        Patrol& patrol = Today();
        // Starts the wait for the next video, which `Refresh` counts from this moment.
        patrol.mTimeWaitAds = now;
        patrol.GetQuickReward(Patrol::QuickClaim::ByAd);
        Refresh();
    });
}

void PopupAFKquick::OnCloseClick() {
    // Once the popup is closing, further presses do nothing and `PopupAFK` is not asked for again.
    if (IsClosing()) return;
    Bounce([this] {
        Close();
        PopupUI::Instance()->Show<PopupAFK>(ShowType::NotHide);
    });
    // The turn runs beside the bounce, and nothing waits for its end.
    Tween::LocalRotate(*mainFrame, kSpinDegrees, kSpinSeconds);
}

}  // namespace game
