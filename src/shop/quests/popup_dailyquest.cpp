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
    using namespace GM_GlobalEvent;
    for (Callbacks<>* claimed : {&OnDailyQuest, &OnWeeklyQuest, &OnAchievement}) {
        claimed->Add(this, [this] { CheckBadges(); });
    }
}

void PopupDailyquest::OnEnable() {
    PopupBase::OnEnable();
    // Or the badges would speak of chests that have lapsed.
    User::Instance()->mDailyQuest->InitData();
    User::Instance()->mWeekQuest->InitData();
    CheckBadges();
}

void PopupDailyquest::CheckBadges() {
    const User& user = *User::Instance();
    noti_[0]->SetActive(user.mDailyQuest->IsNoti());
    noti_[1]->SetActive(user.mWeekQuest->IsNoti());
    noti_[2]->SetActive(user.mAchiement->IsNoti());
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
    for (int i = 0; i < tabs_.Count(); ++i) {
        Animate(*tabs_[i]->node, i == ToInt(bagType));
    }
    OpenScreenType(bagType);
}

void DailyTabController::OpenScreenType(BagType bagType) {
    for (int i = 0; i < tabs_.Count(); ++i) {
        const bool selected = i == ToInt(bagType);
        tabs_[i]->label->color = selected ? colors::kWhite : colors::kBlack;
        tabVisual_[i]->SetActive(selected);
    }
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

REGISTER_COMPONENT(DailyTabElement);

void DailyTabElement::Describe(Fields& fields) {
    REQUIRED(label, bagtype_);
    HANDLER(TabSelected);
}

void DailyTabElement::TabSelected() {
    node->GetInParent<DailyTabController>()->UpdateTabVisual(bagtype_);
}

}  // namespace game
