/*
 * Gives the shop's views their shared access to the profile, their payment steps and the countdown
 * of timed offers. `TimedShopView::Refresh` picks one of three looks, offline, open or closed, and
 * leaves the closed one to a routine that ends by showing the offer as open.
 */
#include "shop/screen/shop_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/core/clock_text.h"
#include "framework/core/game_helper.h"
#include "framework/native/my_app.h"
#include "profile/events/achievement.h"
#include "shop/rewards/slot_reward_element.h"
#include "shop/screen/screen_shop.h"
#include "shop/store/products.h"

namespace game {

namespace {

constexpr float kCountdownStep = 0.2f;

}  // namespace

Shops& ShopView::State() {
    return *User::Instance()->mShop;
}

ScreenShop& ShopView::Screen() const {
    return *node->GetInParent<ScreenShop>();
}

void ShopView::RefreshOnPurchases() {
    MyApp::Instance()->onProductGranted.Add(this, [this](const std::string&) { Refresh(); });
}

bool ShopView::PayOrShowPacks(Price price) const {
    if (Pay(price)) return true;
    Screen().GoToPack(price.currency == RewardId::Ruby ? TypePackShop::PRuby : TypePackShop::PGold);
    return false;
}

void ShopView::CountRubiesSpent(int rubies, const std::string& package, const std::string& position) {
    // The payment has been made before; this does not take any rubies.
    User::Instance()->mAchiement->AddValue(Achievement::TypeAchiement::Ruby, rubies);
    LogSpend(RewardId::Ruby, rubies, {kInShop, package, position});
}

void TimedShopView::Refresh() {
    // Each refresh may start a routine, so the old one has to end first, or two would write to the
    // same label.
    countdown_.Stop();
    const User& user = *User::Instance();
    if (!user.IsTimeKnown()) return ShowOffline();
    if (user.ServerNow() >= OpensAt()) return ShowOpen();
    countdown_ = StartRoutine(CountDown());
}

// It outlasts a loss of the server time.
Routine TimedShopView::CountDown() {
    const User& user = *User::Instance();
    while (!user.IsTimeKnown() || user.ServerNow() <= OpensAt()) {
        if (user.IsTimeKnown()) {
            // Read anew at each step, so a changed opening time or a corrected clock shows at
            // once.
            ShowClosed(OpensAt() - user.ServerNow());
        } else {
            ShowOffline();
        }
        co_await Seconds(kCountdownStep);
    }
    ShowOpen();
}

std::string TimedShopView::CvLong2Text(int64_t seconds) {
    return HoursText(seconds);
}

std::string TimedShopView::CvLong2TextDay(int64_t seconds) {
    // 277743 seconds are 3 whole days and 18543 seconds more: "3d 05:09:03".
    return fmt::format("{}d {}", seconds / kSecondsPerDay, CvLong2Text(seconds % kSecondsPerDay));
}

REGISTER_COMPONENT(OfferCard);

void OfferCard::Describe(Fields& fields) {
    REQUIRED(cost);
    OPTIONAL(caption, slot, discount, soldMark);
}

}  // namespace game
