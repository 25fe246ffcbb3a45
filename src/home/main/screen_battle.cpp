/*
 * Runs the battle tab: it plays the entry animation, shows the side buttons that apply and keeps
 * their badges current. `OnEnable` replays the entry and refreshes the buttons, and `InitData`
 * runs again whenever the server time arrives while the tab is enabled. `Start` ties each badge to
 * a test of the profile that is repeated when its global event fires. The side buttons open their
 * popups through one shared check for the server time, which Play and the map picker skip.
 */
#include "home/main/screen_battle.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/core/events.h"
#include "framework/ui/menu.h"
#include "home/chapters/popup_chapter_select.h"
#include "home/main/main_menu_controller.h"
#include "home/main/play_campaign.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/growth.h"
#include "profile/events/login_calendars.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/progress/piggy.h"
#include "profile/user.h"
#include "shop/events/login_popups.h"
#include "shop/events/popup_7day_goal.h"
#include "shop/events/popup_daily_challenge.h"
#include "shop/quests/popup_dailyquest.h"
#include "shop/refills/patrol_popups.h"
#include "shop/store/popup_piggy_bank.h"
#include "shop/store/popup_quy_truong_thanh.h"

namespace game {

namespace {

constexpr float kEntrySeconds = 0.5f;
constexpr float kSlidePixels = 100;

// The resting place is passed in and not read from the node, which may be caught halfway through
// an earlier slide. That slide is killed first, so two tweens do not write the same position.
void SlideIn(Node& side, Vec2 rest, float offset) {
    Tween::KillAll(side);
    Tween::AnchoredMove(side, rest, kEntrySeconds).From(rest + Vec2{offset, 0}).SetEase(Ease::InOutQuad);
}

// Without the server time the player is asked to connect instead.
template <class Popup>
void ShowTimedFeature() {
    if (User::Instance()->RequireTimeServer()) PopupUI::Instance()->Show<Popup>(ShowType::NotHide);
}

}  // namespace

REGISTER_COMPONENT(ScreenBattle);

void ScreenBattle::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(btDailyQuest, bt7login, bt7goal, btGrowth, btPig, btDailyClg, btPatrol);
    REQUIRED(leftSide_, rightSide_, mainV_);
    REQUIRED(nNotiQuest_, nNoti7Login_, nNoti30Login_, nNoti7goal_, nNotiGrowth_, nNotiDailyClg_);
    HANDLER(OpenVictoryPopup);
    HANDLER(OpenChapterPopup);
    HANDLER(OpenAFK);
    HANDLER(OpenDailyQuest);
    HANDLER(Open7daylogin);
    HANDLER(Open30daylogin);
    HANDLER(Open7daygoal);
    HANDLER(OpenPiggyBank);
    HANDLER(OpenGrowth);
    HANDLER(OpenDailyChallenge);
}

// Has to come before the first slide: once `AnimateIn` has moved the sides, their position is no
// longer the resting one.
void ScreenBattle::Awake() {
    leftRest_ = leftSide_->AnchoredPosition();
    rightRest_ = rightSide_->AnchoredPosition();
}

void ScreenBattle::OnEnable() {
    AnimateIn();
    EventDispatcher::Instance()->AddListener(EventKey::OnGetTimeServer, this, &ScreenBattle::InitData);
    // Rechecks the goal and quest badges, whose state may have changed while the tab was hidden. A
    // badge that `Start` has not registered yet gets its first check from `Watch`.
    GM_GlobalEvent::On7goal();
    GM_GlobalEvent::OnCheckDailyWeeklyAchi();
    InitData();
}

void ScreenBattle::OnDisable() {
    // The dispatcher can be gone before this screen, and then there is nothing to unsubscribe
    // from.
    if (const auto events = EventDispatcher::Instance())
        events->RemoveListener(EventKey::OnGetTimeServer, this, &ScreenBattle::InitData);
}

void ScreenBattle::Start() {
    btDailyClg->Parent()->SetActive(MainMenuController::unlockedChallenge());

    using namespace GM_GlobalEvent;
    // One badge speaks for three lists: a single notice in the daily quests, the weekly quests or
    // the achievements lights it.
    Watch(OnCheckDailyWeeklyAchi, nNotiQuest_, [](User& user) {
        return user.mDailyQuest->IsNoti() || user.mWeekQuest->IsNoti() || user.mAchiement->IsNoti();
    });
    Watch(OnCheckGrowth, nNotiGrowth_, [](User& user) { return user.mGrowth->IsNoti(); });
    Watch(OnDailyChallenge, nNotiDailyClg_, [](User& user) {
        return std::ranges::count(user.mDailyChalenge->mSttRw, ClaimStatus::Claimable) > 0;
    });
    Watch(On7login, nNoti7Login_, [](User& user) { return user.mWeekLogin->IsNoti(); });
    Watch(On30login, nNoti30Login_, [](User& user) { return user.mMonthLogin->IsNoti(); });
    Watch(On7goal, nNoti7goal_, [](User& user) { return user.mWeekEvent->IsNoti(); });
}

void ScreenBattle::Watch(Callbacks<>& refresh, Ref<Node> badge, bool (*isDue)(User&)) {
    // Captures by value, because the parameters are gone by the time `refresh` fires. `isDue` is a
    // plain function pointer, so a test cannot capture anything and is handed the user at each
    // check.
    const auto check = [badge, isDue] { badge->SetActive(isDue(*User::Instance())); };
    refresh.Add(this, check);
    check();
}

void ScreenBattle::AnimateIn() {
    SlideIn(*leftSide_, leftRest_, -kSlidePixels);
    SlideIn(*rightSide_, rightRest_, kSlidePixels);

    const Ref<Button> play = mainV_->GetInChildren<Button>();
    // Play takes no press until its group has grown to full size, so a tap during the half-second
    // entry does not start a battle.
    play->SetEnabled(false);
    Tween::KillAll(*mainV_);
    Tween::Scale(*mainV_, 1, kEntrySeconds).From(0).SetEase(Ease::OutBack).OnComplete([play] {
        play->SetEnabled(true);
    });
}

// Sets each button both ways, so a feature that has ended loses its button at the next call.
void ScreenBattle::InitData() {
    const User& user = *User::Instance();
    bt7goal->SetActive(user.mWeekEvent->mActive == 1);
    bt7login->SetActive(user.mWeekLogin->mActive == 1);
    btPig->SetActive(user.mPiggy->IsShowButton());
    // Patrol shows from level 2 on, and only while `mFeatureLv` is 0.
    btPatrol->Parent()->SetActive(user.mFeatureLv == 0 && user.mLevel > 1);
}

// Needed for an unlock that happens after `Start`, which tests the lock just once.
void ScreenBattle::OpenDailyClgFea() {
    btDailyClg->Parent()->SetActive(true);
}

void ScreenBattle::OpenVictoryPopup() {
    PlayCampaign();
}

void ScreenBattle::OpenChapterPopup() {
    // This screen does not set the flag back; that is left to the closing of the picker.
    MainMenuController::Instance()->canSwipe = false;
    PopupUI::Instance()->Show<PopupChapterSelect>(ShowType::NotHide);
}

void ScreenBattle::OpenAFK() {
    ShowTimedFeature<PopupAFK>();
}

void ScreenBattle::OpenDailyQuest() {
    ShowTimedFeature<PopupDailyquest>();
}

void ScreenBattle::Open7daylogin() {
    ShowTimedFeature<Popup7daylogin>();
}

void ScreenBattle::Open30daylogin() {
    ShowTimedFeature<Popup30daylogin>();
}

void ScreenBattle::Open7daygoal() {
    ShowTimedFeature<Popup7daygoal>();
}

void ScreenBattle::OpenPiggyBank() {
    ShowTimedFeature<PopupPiggyBank>();
}

void ScreenBattle::OpenGrowth() {
    ShowTimedFeature<PopupQuyTruongThanh>();
}

void ScreenBattle::OpenDailyChallenge() {
    ShowTimedFeature<PopupDailyChallenge>();
}

}  // namespace game
