// The shop's sections that trade gold and rubies for a reward that is known beforehand.

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"
#include "framework/ui/menu.h"
#include "home/gear/gear_popups.h"
#include "profile/events/quests.h"
#include "profile/gear/equip_item.h"
#include "profile/prize.h"
#include "profile/shop/shops.h"
#include "profile/user.h"
#include "shop/rewards/popup_confirm_buy.h"
#include "shop/rewards/slot_reward_element.h"
#include "shop/screen/shop_view.h"
#include "shop/store/products.h"

namespace game {

namespace {

constexpr float kIconSize = 130;

// The gold is a `Prize` and not a number: its amount is asked for with `Count()` when the card is
// drawn and again at the tap.
struct GoldPack {
    Prize gold;
    int rubies;
    // For the analytics.
    const char* gainPackage;
    const char* spendPackage;
};
// Both figures grow with the units, so the packs keep their proportions: 300 units give
// `Gold(18000, 1500)`, and 1440 units give `Gold(86400, 7200)`.
constexpr Prize GoldUnits(int units) {
    return prize::Gold(60 * units, 5 * units);
}
constexpr std::array<GoldPack, 3> kGoldPacks{{
    {GoldUnits(300), 90, "gold_pack_1", "ruby_buy_packgold_small"},
    {GoldUnits(720), 190, "gold_pack_2", "ruby_buy_packgold_big"},
    {GoldUnits(1440), 280, "gold_pack_3", "ruby_buy_packgold_maximum"},
}};

PopupConfirmBuy& Confirm() {
    return *PopupUI::Instance()->Show<PopupConfirmBuy>(ShowType::NotHide);
}

// A template because the design and the gear offers are separate types that share the names
// `mDiscount`, `mPrice` and `mBuy`. An `mBuy` of 1 means sold, which shows the mark and blocks the
// button.
template <class Offer>
void ShowTerms(OfferCard& card, const Offer& offer) {
    card.discount->text = fmt::format("-{}%", offer.mDiscount);
    card.cost->text = std::to_string(offer.mPrice);
    card.soldMark->SetActive(offer.mBuy == 1);
    card.node->Get<Button>()->interactable = offer.mBuy != 1;
}

}  // namespace

// The day's three offers of design pieces and three of gear. Hidden without the server time.
class DailyShopSection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(designCards_, gearCards_);
        HANDLER(OnDesignDlShopClick);
        HANDLER(OnGearDlShopClick);
    }

    void Refresh() override {
        // Has to come before the cards are drawn, since they read the offers from these lists.
        // `Refresh` also reaches a hidden view, which lets the section come back once the time is
        // known.
        State().UpdateDailyShop();
        SetActive(User::Instance()->IsTimeKnown());
        if (IsActive()) UpdateDailyShop();
    }

    void OnDesignDlShopClick(int index) {
        const DailyDesign& offer = State().mLsDesign.at(index);
        // The callback keeps the index and not the reference, and looks the offer up when the
        // player confirms. A reference held while the popup is open would dangle if the list were
        // rebuilt meanwhile.
        Confirm().InitData(PiecesOf(offer), {RewardId::Gold, offer.mPrice},
                           [self = Ref(this), index] { self->BuyDesign(State().mLsDesign[index]); });
    }

    void OnGearDlShopClick(int index) {
        const DailyGear& offer = State().mLsGear.at(index);
        const auto popup = PopupUI::Instance()->Show<PopupConfirmGear>(ShowType::NotHide);
        popup->InitData(offer.mPrice, PopupConfirmGear::kInRubies,
                        std::make_shared<EquipItem>(offer.mIdCf, offer.GetStar()),
                        [self = Ref(this), index] { self->BuyGear(State().mLsGear[index]); });
    }

private:
    static Reward PiecesOf(const DailyDesign& offer) { return {RewardOfPiece(offer.mType), offer.mNum}; }

    void UpdateDailyShop() {
        // Both offer lists and both card lists need at least `kOffersOfAKind` entries, and entry i
        // belongs to card i, as the tap's index assumes.
        for (int i = 0; i < kOffersOfAKind; ++i) {
            const DailyDesign& design = State().mLsDesign[i];
            designCards_[i]->slot->ShowReward(PiecesOf(design), true, kIconSize);
            ShowTerms(*designCards_[i], design);

            const DailyGear& gear = State().mLsGear[i];
            gearCards_[i]->slot->ShowGear(gear.mIdCf, gear.mRarity, kIconSize);
            ShowTerms(*gearCards_[i], gear);
        }
    }

    void BuyDesign(DailyDesign& offer) {
        if (!PayOrShowPacks({RewardId::Gold, offer.mPrice})) return;
        // Marked as sold after the payment and before `HandOver`, whose redraw reads the mark and
        // disables the card.
        offer.mBuy = 1;
        // The quest grows by the gold spent, not by one for each purchase: an offer at 500 adds
        // 500.
        User::Instance()->mDailyQuest->AddValue(DailyQuest::TypeDailyQuest::Gold, offer.mPrice);
        HandOver(RewardBundle().Add(RewardOfPiece(offer.mType), offer.mNum));
        // Logged directly, because `CountRubiesSpent` would add the price to the ruby achievement.
        LogSpend(RewardId::Gold, offer.mPrice, {kInShop, "gold_buy_design_piece", "tab_daily_shop"});
    }

    void BuyGear(DailyGear& offer) {
        if (!PayOrShowPacks({RewardId::Ruby, offer.mPrice})) return;
        offer.mBuy = 1;
        HandOver(RewardBundle().AddGear(offer.mIdCf, offer.GetStar()));
        CountRubiesSpent(offer.mPrice, "ruby_daily_shop", "tab_daily_shop");
    }

    // Shared end of both purchases. The cards are redrawn before the reward is claimed, and the
    // daily shop quest is finished by either kind of offer.
    void HandOver(const RewardBundle& goods) {
        UpdateDailyShop();
        goods.Claim();
        User::Instance()->mDailyQuest->SetFinishQuest(DailyQuest::TypeDailyQuest::Shop);
    }

    List<Ref<OfferCard>> designCards_;
    List<Ref<OfferCard>> gearCards_;
};
REGISTER_COMPONENT(DailyShopSection);

// Gold for rubies, which do not count for the ruby achievement.
class GoldPackSection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(cards_);
        HANDLER(OnGoldPackClick);
    }

    void Refresh() override {
        for (int i = 0; i < std::ssize(kGoldPacks); ++i) {
            cards_[i]->caption->text = "+" + GameHelper::CvInt2String(kGoldPacks[i].gold.Count());
            cards_[i]->cost->text = std::to_string(kGoldPacks[i].rubies);
        }
    }

    void OnGoldPackClick(int index) {
        const GoldPack& pack = kGoldPacks.at(index);
        const Reward gold{RewardId::Gold, pack.gold.Count()};
        const Price price{RewardId::Ruby, pack.rubies};
        // Everything is captured by value, so the popup holds nothing of this section. The amount
        // is fixed at the tap: the gold that the popup names is the gold that is paid out, even if
        // `Count()` would give another figure by then.
        Confirm().InitData(gold, price, [pack, gold, price] {
            // Plain `Pay`, so a refusal grants nothing and does not scroll the shop, unlike the
            // other ruby offers.
            if (!Pay(price)) return;
            RewardBundle()
                .Add(gold.id, gold.amount, ResourceSource{kInShop, pack.gainPackage, "tab_pack_gold"})
                .Claim();
            // Going past `CountRubiesSpent` is what keeps these rubies out of the achievement.
            LogSpend(price.currency, price.amount, {kInShop, pack.spendPackage, "tab_pack_gold"});
        });
    }

private:
    List<Ref<OfferCard>> cards_;
};
REGISTER_COMPONENT(GoldPackSection);

}  // namespace game
