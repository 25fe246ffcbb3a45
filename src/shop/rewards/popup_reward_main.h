#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/popup_base.h"
#include "profile/reward.h"

namespace game {

class SlotRewardElement;

// Shows what has just been granted, slot by slot, and closes on a tap. It grants nothing itself; most callers
// reach it through `RewardBundle::Claim`.
class PopupRewardMain : public PopupBase {
public:
    PopupRewardMain() : PopupBase(CloseOn::Tap) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloseClick() override;

    // Adds a slot for each. The gold and rubies shown count for the goals and the achievements. With
    // `isGamePlay`, closing the popup resumes the battle.
    void InitData(const List<Reward>& rewards, const GearList& equips, bool isGamePlay);

    // The side of a reward's icon, in pixels.
    static float GetSize(RewardId id);

private:
    void ClearData();
    void AfterClose();

    Ref<SlotRewardElement> slot_;
    Ref<Node> list1Holder_;
    Ref<Label> tapTxt_;

    List<RewardId> shown_;
    bool isGamePlay_ = false;
    Tween blink_;
};

}  // namespace game
