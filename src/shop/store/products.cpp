/*
 * Registers what each product gives, and sends the screens' purchases to the store.
 * `StoreGrants::Awake` walks the product tables and hands `MyApp` a grant for each one, so what a
 * payment gives does not depend on the screen that asked for it. A grant logs the payment first,
 * then changes the user's profile and hands out the rewards. `Deliver` chooses between claiming a
 * pack's bundle at home and granting it quietly elsewhere.
 */
#include "shop/store/products.h"

#include "engine/scene/fields.h"
#include "framework/core/events.h"
#include "framework/native/analytics.h"
#include "framework/native/my_app.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/events/earnings.h"
#include "profile/events/growth.h"
#include "profile/progress/piggy.h"
#include "profile/shop/shops.h"
#include "profile/user.h"

namespace game {

namespace {

// Unset when a payment arrives away from home.
Ref<PopupTopBotBar> ResourceBar() {
    const Ref<MainMenuController> home = MainMenuController::Instance();
    return home ? home->pop : nullptr;
}

// No popup interrupts a battle; what it would have counted for the goals still counts.
void Deliver(const RewardBundle& bundle) {
    if (ResourceBar()) return bundle.Claim();
    bundle.Grant();
    std::ranges::for_each(bundle.Rewards(), CountEarning);
}

void RewardPackStart() {
    const auto source = [](const char* package) {
        return ResourceSource{kInShop, package, "tab_starter_pack"};
    };
    const StarterPack& pack = kStarterPack;
    // Set before `Deliver`, so whatever the delivery reads or saves already finds the pack bought.
    User::Instance()->mShop->mBuyStartPack = 1;
    Deliver(RewardBundle()
                .Add(pack.gold.id, pack.gold.amount, source("gold_pack_newbie"))
                .Add(pack.rubies.id, pack.rubies.amount, source("ruby_pack_newbie"))
                .Add(pack.pieces.id, pack.pieces.amount)
                .AddGear(ToInt(pack.gear), kFirstStarOfBand[ToInt(pack.rarity)]));
}

void RewardPackChapter(int chapter) {
    const auto source = [chapter](const char* resource) {
        // Chapters count from 0 here and from 1 in the analytics: chapter 0 gives
        // "ruby_pack_chapter_1".
        return ResourceSource{kInShop, fmt::format("{}_pack_chapter_{}", resource, chapter + 1),
                              "tab_pack_by_chapter"};
    };
    const ChapterPack& pack = kChapterPacks.at(chapter);
    List<int>& bought = User::Instance()->mShop->mLsBuyChapter;
    // A chapter bought twice is listed once, but its rewards are delivered both times.
    if (!bought.Contains(chapter)) bought.push_back(chapter);
    Deliver(RewardBundle()
                .Add(RewardId::SilverKey, pack.silverKeys)
                .Add(RewardId::GoldKey, pack.goldKeys)
                .Add(RewardId::Ruby, pack.rubies, source("ruby"))
                .Add(RewardId::Gold, pack.gold, source("gold"))
                .AddDesignPieces(pack.pieces));
}

void RewardPackRuby(const RubyPack& pack) {
    Deliver(RewardBundle().Add(RewardId::Ruby, pack.rubies,
                               ResourceSource{kInShop, pack.package, "tab_pack_ruby"}));
}

// There is no reward popup, so these rubies count for no goal.
void RewardPiggyBank(const PiggyTier& tier) {
    // The tier's index is left as it is here; only the active flag is cleared.
    User::Instance()->mPiggy->mActive = 0;
    RewardBundle().Add(RewardId::Ruby, tier.rubies).Grant();
    if (const auto bar = ResourceBar()) bar->CallGetRuby();
    // The battle tab redraws its side buttons on this.
    EventDispatcher::Instance()->Dispatch(EventKey::OnGetTimeServer);
}

// `pack` picks which of the fund's flags to set. No reward is handed out here: the column's cells
// are claimed one by one in the growth fund.
void UnlockGrowthColumn(int Growth::*pack) {
    User& user = *User::Instance();
    (*user.mGrowth).*pack = 1;
    user.SaveData();
}

// The grant keeps both pointers, not copies of the text, so they must outlive it, as the tables'
// constants do. The location logged is the one fixed here for the product.
void Sell(const char* product, const char* location, Action grant) {
    MyApp::Instance()->SetGrant(product, [product, location, grant = std::move(grant)] {
        GameHelper::LogFirEventWithParams(
            "dunmarrow_iap_pay_success",
            fmt::format("dunmarrow_iap_pay_location={}-dunmarrow_iap_pay_pack={}", location, product));
        grant();
    });
}

}  // namespace

void BuyProduct(const std::string& product, std::string_view location) {
    MyApp::Instance()->RequestPurchase(product);
    GameHelper::LogFirEventWithParams(
        "dunmarrow_iap_click",
        fmt::format("dunmarrow_iap_location={}-dunmarrow_iap_pack={}", location, product));
}

REGISTER_COMPONENT(StoreGrants);

void StoreGrants::Awake() {
    Sell(kStarterPack.product, kInShop, RewardPackStart);
    for (int chapter = 0; chapter < std::ssize(kChapterPacks); ++chapter) {
        // The chapter is copied, since the grant runs after the loop's variable is gone. The ruby
        // packs and piggy tiers below can be held by reference, as they are elements of static
        // tables.
        Sell(kChapterPacks[chapter].product, kInShop, [chapter] { RewardPackChapter(chapter); });
    }
    for (const RubyPack& pack : kRubyPacks) {
        Sell(pack.product, kInShop, [&pack] { RewardPackRuby(pack); });
    }
    for (const PiggyTier& tier : kPiggyTiers) {
        Sell(tier.product, kInPiggyBank, [&tier] { RewardPiggyBank(tier); });
    }
    // The order of `kGrowthPacks` matters: its first product must set `mPack1`, its second
    // `mPack2`.
    Sell(kGrowthPacks[0], kInGrowthFund, [] { UnlockGrowthColumn(&Growth::mPack1); });
    Sell(kGrowthPacks[1], kInGrowthFund, [] { UnlockGrowthColumn(&Growth::mPack2); });
}

}  // namespace game
