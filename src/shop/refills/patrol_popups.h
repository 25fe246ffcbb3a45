#pragma once

#include "profile/events/patrol.h"
#include "shop/refills/clock_popup.h"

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

// A row of earnings: what a claim would pay now.
class PatrolPopup : public ClockPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowEarnings(const Patrol::Earnings& earnings);

private:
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
