/*
 * Finds the purse for a price, checks it and takes the money. `Pay` checks before it subtracts,
 * and saves before it tells listeners, so a refusal changes nothing.
 */
#include "profile/shop/payment.h"

#include "framework/core/events.h"
#include "framework/ui/dialog_toast.h"
#include "profile/user.h"

namespace game {

namespace {

// Returns a reference, so `Pay` subtracts from the profile itself. Every currency but Ruby means
// gold.
Amount& Purse(RewardId currency) {
    User& user = *User::Instance();
    return currency == RewardId::Ruby ? user.mRuby : user.mGold;
}

}  // namespace

bool CanAfford(Price price) {
    return Purse(price.currency) >= price.amount;
}

bool Pay(Price price) {
    if (!CanAfford(price)) {
        DialogToast::Ins->ShowToast(price.currency == RewardId::Ruby ? TextUtils::SHOP_NOTENOUGHRUBY
                                                                     : TextUtils::STREE_NOTENOUGHGOLD);
        return false;
    }
    Purse(price.currency) -= price.amount;
    User::Instance()->SaveData();
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
    return true;
}

}  // namespace game
