/*
 * Shows a claim state by switching the chest's picture, glow and animator in a single call, which
 * also closes the bubble.
 */
#include "home/chapters/status_chest.h"

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(StatusChest);

void StatusChest::Describe(Fields& fields) {
    REQUIRED(itemHolder, chestUi_, chestStatus_, fx_, anim_);
}

void StatusChest::ShowStatus(ClaimStatus status) {
    const bool claimable = status == ClaimStatus::Claimable;
    fx_->SetActive(claimable);
    anim_->SetEnabled(claimable);
    itemHolder->SetActive(false);
    // Counted from Locked, so that Locked takes picture 0 whatever its own value is.
    chestUi_->sprite = chestStatus_[ToInt(status) - ToInt(ClaimStatus::Locked)];
    chestUi_->SetNativeSize();
    chestUi_->node->SetLocalRotation(0);
    chestUi_->node->SetScale(1);
}

}  // namespace game
