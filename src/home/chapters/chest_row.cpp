/*
 * Fills the row of campaign chests and lets the player claim them. ReloadingChest hands each slot
 * the index of a chest, and the slot reads its status from the profile through that index instead
 * of keeping a copy. A claim goes from the slot to the profile, then to the reward popup, and last
 * to the controller, which refills the row once all its slots are claimed.
 */
#include "home/chapters/chest_row.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/ui/entrance_effects.h"
#include "framework/ui/menu.h"
#include "profile/progress/chest_chapter.h"
#include "profile/user.h"
#include "shop/rewards/popup_reward_main.h"

namespace game {

namespace {

// Gold, rubies, a key.
constexpr std::array<float, ChestChapter::kChestsPerMap> kIconSizes{100, 74, 125};
// A chest that cannot be claimed stands this much higher.
constexpr float kRestingLift = 15;

constexpr float kPopSeconds = 0.25f;
constexpr float kPopStagger = 0.05f;

ChestChapter& Chests() {
    return *User::Instance()->mChestChap;
}

}  // namespace

REGISTER_COMPONENT(ChestSlotElement);

void ChestSlotElement::Describe(Fields& fields) {
    StatusChest::Describe(fields);
    REQUIRED(chapState_, iconReward_, mTxtCount_, rewardIcons_);
    HANDLER(Reward);
}

ClaimStatus ChestSlotElement::Status() const {
    return Chests().mLsItem[index_].mStatus;
}

void ChestSlotElement::SetData(int index) {
    index_ = index;
    const ChestChapterItem& chest = Chests().mLsItem[index];
    // A chest with time 0 gets the plain text; otherwise chapter 0, map 1 and time 3 read 1-2:3m.
    chapState_->text = chest.mTime == 0
                           ? TextUtils::getText(TextUtils::REWARD_DONE)
                           : fmt::format("{}-{}:{}m", chest.mChapter + 1, chest.mMap + 1, chest.mTime);
    // The place within the map's three chests: index 7 gives 1, the ruby icon at size 74.
    const int kind = index % ChestChapter::kChestsPerMap;
    iconReward_->sprite = rewardIcons_[kind];
    iconReward_->node->SetSize(Vec2(kIconSizes.at(kind)));
    mTxtCount_->text = "x" + GameHelper::CvInt2StringF(chest.Contents().amount);
    Redraw();
}

void ChestSlotElement::Redraw() {
    ShowStatus(Status());
    // Locked and claimed chests stand at the same height, so a chest moves up as it is claimed.
    chestUi_->node->SetAnchoredPosition({0, Status() == ClaimStatus::Claimable ? 0 : kRestingLift});
}

void ChestSlotElement::Reward() {
    if (Status() == ClaimStatus::Locked) itemHolder->SetActive(true);
    if (Status() != ClaimStatus::Claimable) return;

    ChestChapter& chests = Chests();
    ChestChapterItem& chest = chests.mLsItem[index_];
    chest.mStatus = ClaimStatus::Claimed;
    // Keeps the highest index claimed so far: taking chest 4 after chest 6 leaves 6.
    chests.mIdxReceiver = std::max(chests.mIdxReceiver, index_);
    Redraw();
    // Qualified because inside this class the plain name means the method.
    const game::Reward reward = chest.GetReward();
    PopupUI::Instance()->Show<PopupRewardMain>(ShowType::NotHide)->InitData({reward}, {}, false);
    // Has to come last: if this was the page's last unclaimed chest, the row refills at once and
    // this slot gets another index.
    node->GetInParent<ChestProgressController>()->OnChestClaimed();
}

REGISTER_COMPONENT(ChestProgressController);

void ChestProgressController::Describe(Fields& fields) {
    REQUIRED(chestSlots_, barFill_, mVluePro_);
}

void ChestProgressController::OnEnable() {
    ReloadingChest();
}

void ChestProgressController::OnChestClaimed() {
    const auto isClaimed = [](const auto& slot) { return slot->Status() == ClaimStatus::Claimed; };
    if (std::ranges::all_of(chestSlots_, isClaimed)) ReloadingChest();
}

void ChestProgressController::ReloadingChest() {
    List<Ref<Node>> slots;
    int earned = 0;
    for (const ChestChapterItem& chest : Chests().GetListChest()) {
        // The count of slots filled so far is also the index of the next one. The profile's list
        // must not be longer than chestSlots_.
        ChestSlotElement& slot = *chestSlots_[slots.Count()];
        slot.SetData(chest.index);
        slots.push_back(slot.node);
        if (chest.mStatus != ClaimStatus::Locked) ++earned;
    }
    // The fills begin at one earned chest, so three earned reads entry 2, and none needs its own
    // case.
    barFill_->fillAmount = earned == 0 ? 0 : mVluePro_[earned - 1];
    // Ends an entrance still running, so that two do not animate the same slots.
    StopAllRoutines();
    StartRoutine(PopInOneByOne(slots, kPopSeconds, kPopStagger, Ease::OutBack));
}

}  // namespace game
