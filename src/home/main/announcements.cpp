/*
 * Runs the two announcements of the home screen, a level reward and a newly opened feature, each
 * of which waits for a tap and then hands control back through a callback. The level popup shows
 * and pays the level after `mLevelRw`, so the caller can open it again until that counter reaches
 * `mLevel`. The feature popup is filled anew for every feature.
 */
#include "home/main/announcements.h"

#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/text_utils.h"
#include "framework/ui/vfx_manager.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/reward.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr int kRubiesPerLevel = 100;
constexpr int kStaminaPerLevel = 10;

// By `FeatureType`.
constexpr std::array kFeatureNames{TextUtils::MAIN_DAILYQUEST, TextUtils::MAIN_SHOP,
                                   TextUtils::MAIN_7DAYLOGIN,  TextUtils::MAIN_GROWTH,
                                   TextUtils::MAIN_7DAYGOAL,   TextUtils::MAIN_EVOLVE,
                                   TextUtils::MAIN_EQUIPMENT,  TextUtils::MAIN_DAILYCHALLENGE,
                                   TextUtils::MAIN_PIGGYBANK,  TextUtils::MAIN_TREASURECHEST};

void PayNextLevel() {
    User& user = *User::Instance();
    // Pays one level per call. With `mLevelRw` at 3 and `mLevel` at 5, this call pays level 4 and
    // the next one level 5, after which calls do nothing. The counter moves before the grant, so
    // whatever the grant triggers already sees the level as paid.
    if (user.mLevelRw >= user.mLevel) return;
    ++user.mLevelRw;
    const auto source = [](const char* package) {
        return ResourceSource{"Account Level Up", package, "popup_account_lvup"};
    };
    RewardBundle()
        .Add(RewardId::Ruby, kRubiesPerLevel, source("ruby_account_lvup"))
        .Add(RewardId::Stamina, kStaminaPerLevel, source("stamina_account_lvup"))
        .Grant();
    PopupTopBotBar& bar = *MainMenuController::Instance()->pop;
    bar.CallGetRuby();
    bar.CallGetStam();
}

}  // namespace

REGISTER_COMPONENT(PopupLevelup);

void PopupLevelup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(levelTxt_);
}

void PopupLevelup::OnEnable() {
    PopupBase::OnEnable();
    levelTxt_->text =
        fmt::format("{} {}", TextUtils::InLanguage("Cấp", "Level"), User::Instance()->mLevelRw + 1);
}

void PopupLevelup::OnCloseClick() {
    Bounce([this] {
        // The payment must precede the callback, which compares `mLevelRw` with `mLevel` again and
        // would otherwise announce the same level once more.
        PayNextLevel();
        Close();
        // The member is emptied before the call, because the callback may open this popup again
        // and set a new OnClose, which clearing afterwards would wipe out.
        if (const Action onClose = std::exchange(OnClose, {})) onClose();
    });
}

REGISTER_COMPONENT(PopupUnlockFeature);

void PopupUnlockFeature::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(featureUnlocks_, iconImg_, txtDescription_);
}

void PopupUnlockFeature::InitUnlockFeature(FeatureType featureType, Action onNext) {
    type_ = featureType;
    onNext_ = std::move(onNext);
    iconImg_->sprite = featureUnlocks_[ToInt(type_)];
    txtDescription_->text = fmt::format("{} {}", TextUtils::getText(kFeatureNames.at(ToInt(type_))),
                                        TextUtils::getText(TextUtils::FEATURE_UNLOCKED));
}

void PopupUnlockFeature::Update() {
    if (!Input::Pressed() || !IsOnTop()) return;
    const MainMenuController& home = *MainMenuController::Instance();
    // The flight starts from the icon, so it is launched before the popup closes.
    home.pop->manager->FeatureMoving(*iconImg_->node, home.FeatureTarget(type_));
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::OpenBox);
    Close();
    // Emptied first for the same reason as OnClose above: the action may lead to another
    // InitUnlockFeature, which stores the next one.
    if (const Action onNext = std::exchange(onNext_, {})) onNext();
}

}  // namespace game
