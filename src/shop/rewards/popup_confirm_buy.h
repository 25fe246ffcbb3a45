#pragma once

#include "framework/ui/popup_base.h"
#include "profile/progress/data_assets.h"
#include "profile/shop/payment.h"

namespace game {

class SlotRewardElement;

// Asks before gold or rubies are spent. It neither refuses nor pays: on a yes it closes and runs the caller's
// action, which does both. A price beyond the player's means is only shown in red.
class PopupConfirmBuy : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void InitData(const Reward& reward, Price price, Action onBought);
    void InitData(const EquipItem& equipItem, Price price, Action onBought);
    void CallBuy();

    // The side of a reward's icon, in pixels.
    static float GetSize(RewardId id);

private:
    void ShowOffer(int amount, Price price, Action onBought);

    Ref<SlotRewardElement> slot_;
    Ref<Label> soluongTxt_;
    Ref<Label> price_;
    Ref<Image> tPrice_;
    Asset<DataSlotReward> DATA_;

    Action onBought_;
};

}  // namespace game
