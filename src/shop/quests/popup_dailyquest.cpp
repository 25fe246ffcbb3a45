/*
 * Keeps the badges of the quests popup in step with the profile and switches between its pages.
 * The popup listens for the events raised after a claim and redraws just the badge concerned;
 * being shown redraws all three. The tab bar works apart from that: choosing a tab raises it,
 * activates its page and plays the click.
 */
#include "shop/quests/popup_dailyquest.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "profile/events/achievement.h"
#include "profile/events/quests.h"
#include "profile/user.h"

namespace game {

REGISTER_COMPONENT(PopupDailyquest);

void PopupDailyquest::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(noti_);
}

void PopupDailyquest::Awake() {
    // Added in `Awake`, not on each showing, so repeated openings do not stack up listeners.
    GM_GlobalEvent::OnDailyQuest.Add(this, [this] { OnCheckDailyQuest(); });
    GM_GlobalEvent::OnWeeklyQuest.Add(this, [this] { OnCheckWeeklyQuest(); });
    GM_GlobalEvent::OnAchievement.Add(this, [this] { OnCheckAchievement(); });
}

void PopupDailyquest::OnEnable() {
    PopupBase::OnEnable();
    // Or the badges would speak of chests that have lapsed.
    User::Instance()->mDailyQuest->InitData();
    User::Instance()->mWeekQuest->InitData();
    OnCheckDailyQuest();
    OnCheckWeeklyQuest();
    OnCheckAchievement();
}

void PopupDailyquest::OnCheckDailyQuest() {
    noti_[0]->SetActive(User::Instance()->mDailyQuest->IsNoti());
}

void PopupDailyquest::OnCheckWeeklyQuest() {
    noti_[1]->SetActive(User::Instance()->mWeekQuest->IsNoti());
}

void PopupDailyquest::OnCheckAchievement() {
    noti_[2]->SetActive(User::Instance()->mAchiement->IsNoti());
}

void PopupDailyquest::OnCloseClick() {
    Bounce([this] {
        GM_GlobalEvent::OnCheckDailyWeeklyAchi();
        Close();
    });
}

REGISTER_COMPONENT(DailyTabController);

void DailyTabController::Describe(Fields& fields) {
    ScalingTabBar::Describe(fields);
    REQUIRED(tabs_, tabVisual_);
}

void DailyTabController::OnEnable() {
    UpdateTabVisual(BagType::daily);
}

void DailyTabController::UpdateTabVisual(BagType bagType) {
    // The enum's value is the index of both the tab and its page, so a new type needs its place in
    // both lists.
    Select(tabs_, ToInt(bagType));
    OpenScreenType(bagType);
}

void DailyTabController::OpenScreenType(BagType bagType) {
    switch (bagType) {
        case BagType::achivement: OpenAchi(); break;
        case BagType::weekly: OpenWeekly(); break;
        case BagType::daily: OpenDaily(); break;
    }
    // Heard on each showing too, since `OnEnable` comes through here.
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

void DailyTabController::ShowPage(BagType bagType) {
    for (int i = 0; i < tabs_.Count(); ++i) {
        tabVisual_[i]->SetActive(i == ToInt(bagType));
    }
}

REGISTER_COMPONENT(DailyTabElement);

}  // namespace game
