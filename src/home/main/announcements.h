#pragma once

#include "framework/ui/popup_base.h"
#include "home/main/main_menu_controller.h"

// The popups with which the home screen's entry chain tells the player what is new.
namespace game {

// Announces the first account level whose reward has not been taken, and pays it when it is tapped away.
class PopupLevelup : public PopupBase {
public:
    // Runs once the popup has closed.
    Action OnClose;

    PopupLevelup() : PopupBase(CloseOn::Tap) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnCloseClick() override;

private:
    Ref<Label> levelTxt_;
};

// Announces one feature. The first press sends its icon flying to its button on the home screen.
class PopupUnlockFeature : public Panel {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // `onNext` runs once the popup has been tapped away.
    void InitUnlockFeature(FeatureType featureType, Action onNext);

private:
    // By `FeatureType`.
    List<Sprite> featureUnlocks_;
    Ref<Image> iconImg_;
    Ref<Label> txtDescription_;

    FeatureType type_ = FeatureType::DailyQuest;
    Action onNext_;
};

}  // namespace game
