#pragma once

#include "profile/claim_status.h"
#include "profile/prize.h"

// What the screens with tasks and chests have in common.
namespace game {

class SlotRewardElement;

// Shared/RewardChest. A tap claims it, or while it is locked shows its contents in a bubble, which the
// next press closes.
class RewardChest : public Component {
public:
    // How a screen writes the amount of one prize in the bubble; by default "x" and every digit that counts.
    using AmountText = std::function<std::string(const Prize&)>;

    // Draws it and closes its bubble. `claim` pays, and then fills the chest anew.
    void InitData(ClaimStatus status, const Prizes& prizes, std::string requirement, Action claim,
                  const AmountText& amountText = {});

    void Describe(Fields& fields) override;

private:
    void GetReward();

    // Locked, claimable, claimed.
    List<Sprite> mChestSpr_;
    Ref<Image> mChestImg_;
    Ref<Label> pReq_;
    Ref<Node> vfxOpen_;
    Ref<Animator> anim_;
    Ref<Node> itemHolder_;
    List<Ref<SlotRewardElement>> slots_;

    ClaimStatus status_ = ClaimStatus::Locked;
    Action claim_;
};

// Shared/TaskRow: a task and what it earns, beside a go button, a claim button or a tick.
class TaskRow : public Component {
public:
    Ref<Label> conditionTxt;
    Ref<Label> pointTxt;
    // The go button; the template or the list binds its shortcut, as it does the claim. It is grey for a task
    // that is done nowhere in particular.
    Ref<Button> btCondition;
    Ref<Button> btClaim;

    void Describe(Fields& fields) override;

    // `Locked` is a task still to do.
    void ShowState(RewardStatus status);

private:
    Ref<Node> tick_;
    Color doneClr_;
    Color startClr_;
};

}  // namespace game
