/*
 * Fills a purchase question from a reward or a piece of gear and holds the caller's action until
 * the player agrees. Both `InitData` overloads draw the slot and leave the price and the action to
 * `ShowOffer`.
 */
#include "shop/rewards/popup_confirm_buy.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/rewards/slot_reward_element.h"

namespace game {

namespace {

const Color kAffordable = Color::Hex(0xffffff);
const Color kTooDear = Color::Hex(0xff0000);

}  // namespace

REGISTER_COMPONENT(PopupConfirmBuy);

void PopupConfirmBuy::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(slot_, soluongTxt_, price_, tPrice_, DATA_);
    HANDLER(CallBuy);
}

void PopupConfirmBuy::InitData(const Reward& reward, Price price, Action onBought) {
    // The amount has a label of its own, which does not shorten it.
    slot_->ShowReward({reward.id, 0}, false, GetSize(reward.id));
    ShowOffer(reward.amount, price, std::move(onBought));
}

void PopupConfirmBuy::InitData(const EquipItem& equipItem, Price price, Action onBought) {
    slot_->ShowGear(equipItem);
    // Gear is sold one at a time, so the label reads "x1".
    ShowOffer(1, price, std::move(onBought));
}

void PopupConfirmBuy::ShowOffer(int amount, Price price, Action onBought) {
    soluongTxt_->text = fmt::format("x{}", amount);
    price_->text = std::to_string(price.amount);
    // The colour is settled when the popup is filled and does not follow later changes of the
    // balance.
    price_->color = CanAfford(price) ? kAffordable : kTooDear;
    tPrice_->sprite = DATA_->Icon(price.currency);
    onBought_ = std::move(onBought);
}

float PopupConfirmBuy::GetSize(RewardId id) {
    if (id == RewardId::Gold || id == RewardId::GoldKey || id == RewardId::SilverKey) return 145;
    return id == RewardId::Ruby ? 125 : 148;
}

void PopupConfirmBuy::CallBuy() {
    Bounce([this] {
        Close();
        // The action is taken out of the member before it runs. A second call finds it empty and
        // buys nothing, and an action that fills this popup again does not lose its new one.
        if (const Action buy = std::exchange(onBought_, {})) buy();
    });
}

}  // namespace game
