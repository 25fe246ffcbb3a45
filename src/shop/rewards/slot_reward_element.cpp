/*
 * Draws one reward, piece of gear or prize as an icon on a frame with an amount. The other methods
 * choose the picture, frame and size and end in `SetData`, which writes them all, so a slot can be
 * filled again. `ShowPrizes` spreads a list of prizes over a fixed set of slots.
 */
#include "shop/rewards/slot_reward_element.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"
#include "profile/gear/equip_item.h"
#include "profile/prize.h"

namespace game {

namespace {

constexpr float kGearIconSize = 145;
constexpr float kIconShareOfSlot = 0.7f;

// How precious a reward's frame looks, from 1.
int RankOf(RewardId id) {
    switch (id) {
        case RewardId::Ruby: return 5;
        case RewardId::GoldKey: return 4;
        case RewardId::Gold:
        case RewardId::SilverKey: return 3;
        case RewardId::Stamina: return 2;
        default: return 1;
    }
}

}  // namespace

REGISTER_COMPONENT(SlotRewardElement);

void SlotRewardElement::Describe(Fields& fields) {
    REQUIRED(icon, countTxt, bg, DATA_, dataGears_, anyDesign_, anyHeroPiece_);
}

void SlotRewardElement::SetData(Sprite picture, int amount, Sprite frame, bool haveX, Vec2 size) {
    icon->sprite = picture;
    icon->node->SetSize(size);
    bg->sprite = frame;
    countTxt->text = (haveX ? "x" : "") + GameHelper::CvInt2StringF(amount);
    // An amount of 0 hides the label, which is how gear goes without a number.
    countTxt->SetActive(amount != 0);
}

void SlotRewardElement::ShowReward(const Reward& reward, bool haveX, float iconSize) {
    // Ranks start at 1 and the frames at 0: a ruby, rank 5, takes `rate[4]`, so the list needs
    // five frames.
    SetData(DATA_->Icon(reward.id), reward.amount, DATA_->rate[RankOf(reward.id) - 1], haveX, Vec2(iconSize));
}

void SlotRewardElement::ShowGear(int idCfg, int band, float iconSize) {
    SetData(dataGears_->Icon(idCfg), 0, dataGears_->frames[band], false, Vec2(iconSize));
}

void SlotRewardElement::ShowGear(const EquipItem& item) {
    ShowGear(item.mIdCfg, item.GetIdxRarity(), kGearIconSize);
}

void SlotRewardElement::ShowPrize(const Prize& prize) {
    // The icon follows the slot's width: a slot 200 wide gets an icon of 140.
    const float iconSize = node->Size().x * kIconShareOfSlot;
    if (prize.kind == Prize::Kind::Gear) return ShowGear(ToInt(prize.gear), ToInt(prize.rarity), iconSize);

    const int count = prize.Count();
    // A prize without an id of its own is a kind of piece not yet settled, so it gets a general
    // picture and the lowest frame.
    if (const auto id = prize.Id()) {
        ShowReward({*id, count}, true, iconSize);
    } else {
        const Sprite picture = prize.kind == Prize::Kind::DesignPieces ? anyDesign_ : anyHeroPiece_;
        SetData(picture, count, DATA_->rate[0], true, Vec2(iconSize));
    }
    // Replaces the amount that `SetData` has just written, so it has to come last.
    countTxt->text = "x" + ExactShortText(count);
}

std::string ExactShortText(int amount) {
    // Shortens only where no digit is lost: 1250 becomes "1.25K", while 1255 and 999 stay as they
    // are.
    if (amount < 1000 || amount % 10 != 0) return std::to_string(amount);
    return fmt::format("{}K", amount / 1000.0);
}

void ShowPrizes(const List<Ref<SlotRewardElement>>& slots, std::span<const Prize> prizes) {
    // Hiding all the slots first clears what a longer list left behind: with four slots and two
    // prizes, the last two stay hidden.
    for (const auto& slot : slots) {
        slot->SetActive(false);
    }
    int next = 0;
    for (const Prize& prize : prizes) {
        // Prizes fill the slots from the front, so there must be at least as many slots as prizes.
        slots[next]->SetActive(true);
        slots[next++]->ShowPrize(prize);
    }
}

}  // namespace game
