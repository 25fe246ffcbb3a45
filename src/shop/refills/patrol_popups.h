#pragma once

#include "framework/ui/popup_base.h"
#include "profile/events/patrol.h"

// The two faces of the `Patrol`: what has gathered, and five hours' worth at once.
namespace game {

// One kind of earnings; hidden while there is none.
class AFK_SlotReward : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(int amount);

private:
    Ref<Label> txtCount_;
};

// A row of earnings that keeps up with the clock, so that it shows what a claim would pay.
class PatrolPopup : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    void ShowEarnings(const Patrol::Earnings& earnings);

private:
    virtual void Refresh() = 0;
    Routine FollowClock();

    // Gold, experience, design pieces, gear.
    List<Ref<AFK_SlotReward>> slotRewards_;
};

class PopupAFK : public PatrolPopup {
public:
    void Describe(Fields& fields) override;
    void OnCloseClick() override;

private:
    void Refresh() override;
    void OnClaim();
    void OnOpenQuickClaim();

    // The hourly rates, and the time since the last claim.
    Ref<Label> txtGold_;
    Ref<Label> txtExp_;
    Ref<Label> txtTime_;
    // Claims.
    Ref<Button> bt_;
    Ref<Node> noti_;
};

// It takes the place of `PopupAFK`, and gives it back when it closes.
class PopupAFKquick : public PatrolPopup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnCloseClick() override;

private:
    void Refresh() override;
    void OnQuickClaim();
    void OnQuickClaimAds();

    Ref<Button> btAds_;
    Ref<Label> btAdsGuide_;
    Ref<Button> btClaim_;
    Ref<Label> txtRemainAds_;
    Ref<Label> txtRemain_;
};

}  // namespace game
