/*
 * Fills a reward chest and a task row from a status passed in by the screen; neither widget works
 * the status out itself. The chest keeps the status and the claim action from `InitData`, and a
 * later tap in `GetReward` acts on what was kept.
 */
#include "shop/quests/task_widgets.h"

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

REGISTER_COMPONENT(RewardChest);

void RewardChest::Describe(Fields& fields) {
    REQUIRED(mChestSpr_, mChestImg_, pReq_, vfxOpen_, anim_, itemHolder_, slots_);
    HANDLER(GetReward);
}

void RewardChest::InitData(ClaimStatus status, const Prizes& prizes, std::string requirement, Action claim,
                           const AmountText& amountText) {
    status_ = status;
    claim_ = std::move(claim);
    const bool claimable = status == ClaimStatus::Claimable;
    vfxOpen_->SetActive(claimable);
    anim_->SetEnabled(claimable);
    mChestImg_->node->SetLocalRotation(0);
    // The sprites lie in status order counted from `Locked`, so a locked chest takes index 0.
    mChestImg_->sprite = mChestSpr_[ToInt(status) - ToInt(ClaimStatus::Locked)];
    pReq_->text = std::move(requirement);
    itemHolder_->SetActive(false);

    std::vector<Prize> rubiesFirst(prizes.begin(), prizes.end());
    // Sorts a copy and keeps the order within both groups: gear, ruby, gold becomes ruby, gear,
    // gold.
    std::ranges::stable_partition(rubiesFirst,
                                  [](const Prize& prize) { return prize.kind == Prize::Kind::Ruby; });
    ShowPrizes(slots_, rubiesFirst);
    if (!amountText) return;
    // This has to follow `ShowPrizes`, which writes its own amounts into the same labels.
    for (int i = 0; i < std::ssize(rubiesFirst); ++i) {
        slots_[i]->countTxt->text = amountText(rubiesFirst[i]);
    }
}

void RewardChest::GetReward() {
    // A copy, because the claim replaces `claim_` while it runs.
    if (status_ == ClaimStatus::Claimable) Action{claim_}();
    if (status_ == ClaimStatus::Locked) itemHolder_->SetActive(true);
}

REGISTER_COMPONENT(TaskRow);

void TaskRow::Describe(Fields& fields) {
    REQUIRED(conditionTxt, pointTxt, btCondition, btClaim, tick_, doneClr_, startClr_);
}

void TaskRow::ShowState(RewardStatus status) {
    btCondition->SetActive(status == RewardStatus::Locked);
    btClaim->SetActive(status == RewardStatus::Claimable);
    tick_->SetActive(status == RewardStatus::Claimed);
    // A claimable row and a claimed one share the done colour.
    conditionTxt->color = status == RewardStatus::Locked ? startClr_ : doneClr_;
}

}  // namespace game
