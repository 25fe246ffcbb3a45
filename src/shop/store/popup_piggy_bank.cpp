/*
 * Shows the rubies and price of the player's current piggy tier and passes the purchase on to
 * `BuyProduct`. The grant is made elsewhere: the popup hears of it through `onProductGranted`, and
 * closes.
 */
#include "shop/store/popup_piggy_bank.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/native/my_app.h"
#include "profile/progress/piggy.h"
#include "profile/user.h"
#include "shop/store/products.h"
#include "shop/store/store_button.h"

namespace game {

namespace {

// The first, while there is none yet.
const PiggyTier& CurrentTier() {
    // An index of -1 becomes 0, while one past the last tier throws from `at`.
    return kPiggyTiers.at(std::max(User::Instance()->mPiggy->mIndex, 0));
}

}  // namespace

REGISTER_COMPONENT(PopupPiggyBank);

void PopupPiggyBank::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(mT2_, btnBuy_);
    HANDLER(Purchase);
}

void PopupPiggyBank::Awake() {
    MyApp::Instance()->onProductGranted.Add(this, [this](const std::string& product) {
        // The product of any tier closes the popup, not just the current one's.
        if (std::ranges::count(kPiggyTiers, product, &PiggyTier::product) > 0) Close();
    });
}

void PopupPiggyBank::OnEnable() {
    mT2_->text = std::to_string(CurrentTier().rubies);
    ShowPrice();
    MyApp::Instance()->RequestInfoIAP(
        this, [this] { ShowPrice(); }, true);
}

void PopupPiggyBank::ShowPrice() {
    btnBuy_->UpdateButtonBuy(CurrentTier().product);
}

void PopupPiggyBank::Purchase() {
    BuyProduct(CurrentTier().product, kInPiggyBank);
}

}  // namespace game
