// The shop's sections that open a chest: hero packs, the supply, and the silver and the gold box.

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"
#include "profile/events/week_event.h"
#include "profile/shop/shops.h"
#include "shop/refills/daily_limits.h"
#include "shop/rewards/popup_shop_reward.h"
#include "shop/screen/chest_draws.h"
#include "shop/screen/screen_shop.h"
#include "shop/screen/shop_view.h"

namespace game {

namespace {

using Chest = PopupShopReward::Chest;

// So many pieces or draws for so many rubies.
struct Batch {
    int count;
    int rubies;
};
// The position in the list is the link between a batch and its card: `ShowBatches` fills card i
// from entry i, and the tap hands the same index to the handler. A change of order here has to be
// matched by the cards in the scene.
const List<Batch> kHeroPacks{{5, 300}, {20, 1000}, {50, 2500}};
const List<Batch> kSupplies{{1, 300}, {10, 2700}};

constexpr int kSilverBoxRubies = 80;
// Kept in seconds, since it is added straight to the server time.
constexpr int64_t kFreeGoldBoxEvery = 4 * kSecondsPerDay;
// The videos' placement codes.
constexpr int kSilverBoxVideo = 0;
constexpr int kGoldBoxVideo = 1;

// Needs at least as many cards as batches, for the loop runs over the batches and indexes the
// cards without a check.
void ShowBatches(const List<Ref<OfferCard>>& cards, const List<Batch>& batches) {
    for (int i = 0; i < batches.Count(); ++i) {
        cards[i]->caption->text =
            fmt::format("{} x{}", TextUtils::getText(TextUtils::SHOP_HERO_BUTTON), batches[i].count);
        cards[i]->cost->text = std::to_string(batches[i].rubies);
    }
}

// Counts it once, however much it holds.
PopupShopReward& OpenChest() {
    // The callers have paid and drawn by now, so this one save covers the price, the goods, the
    // pity counters and the chest count together. A change made after this call is not part of it.
    ChestDraws::CountChest();
    User::Instance()->SaveData();
    return *PopupUI::Instance()->Show<PopupShopReward>(ShowType::NotHide);
}

// The items are in the player's equipment already, because each `ChestDraws` function adds what it
// draws. The list here serves the popup, and the event goes out before that popup opens.
void ShowPopChestGear(const GearList& items, Chest chest) {
    EventDispatcher::Instance()->Dispatch(EventKey::OnFusedGear);
    OpenChest().InitDataGear(items, chest);
}

void ShowPopChestHero(const List<Reward>& pieces) {
    OpenChest().InitDataHero(pieces);
}

}  // namespace

// Pieces of random heroes.
class HeroPackSection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(cards_);
        HANDLER(OnHeroPackClick);
    }

    void Refresh() override { ShowBatches(cards_, kHeroPacks); }

    // Payment comes first, and a refusal leaves before anything is granted. Index 1 takes 1000
    // rubies, grants 20 pieces and reports "ruby_buy_heroespices_20". `Grant` has to run before
    // the popup, because `OpenChest` saves and `Rewards()` is what the popup lists.
    void OnHeroPackClick(int index) {
        const Batch pack = kHeroPacks[index];
        if (!PayOrShowPacks({RewardId::Ruby, pack.rubies})) return;
        RewardBundle pieces;
        pieces.AddHeroPieces(pack.count).Grant();
        ShowPopChestHero(pieces.Rewards());
        CountRubiesSpent(pack.rubies, fmt::format("ruby_buy_heroespices_{}", pack.count), "tab_pack_hero");
    }

private:
    List<Ref<OfferCard>> cards_;
};
REGISTER_COMPONENT(HeroPackSection);

// The only chest that may hold S gear.
class SupplySection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(info_, cards_);
        HANDLER(OnSEquipClick);
    }

    void Refresh() override {
        ShowBatches(cards_, kSupplies);
        UpdateSEquipInfo();
    }

    // The counters run from 0 to one below the pity, so the text never falls to 0. With a pity of
    // 10 and `mCount10` at 7 it says 3; at 9 it says 1, and the very next draw is the guaranteed
    // one.
    void UpdateSEquipInfo() {
        info_->text = TextUtils::Format(TextUtils::SHOP_SSUPPLY_INFO, Shops::kEpicPity - State().mCount10,
                                        Shops::kSuperPity - State().mCount40);
    }

    void OnSEquipClick(int index) {
        const Batch supply = kSupplies[index];
        if (!PayOrShowPacks({RewardId::Ruby, supply.rubies})) return;
        // The list starts with `count` empty entries, and `generate` replaces each with a draw of
        // its own. Ten draws therefore move the pity counters up to ten times, yet they share one
        // popup and count as one opened chest.
        GearList items(supply.count);
        std::ranges::generate(items, ChestDraws::GenSEquipment);
        // The counters have just moved, so the text is written again; the cards stay as they are.
        UpdateSEquipInfo();
        ShowPopChestGear(items, Chest::Gold);
        CountRubiesSpent(supply.rubies, fmt::format("ruby_s_equipment_supply_x{}", supply.count),
                         "tab_equipment_supply");
    }

private:
    Ref<Label> info_;
    List<Ref<OfferCard>> cards_;
};
REGISTER_COMPONENT(SupplySection);

// A box that a key opens, and now and then a video.
class BoxSection : public TimedShopView {
public:
    void Describe(Fields& fields) override { REQUIRED(btnFree_, wait_, keyCount_, notice_); }
    // Store products can bring keys, as the chapter packs do, so the key count has to be drawn
    // again after a purchase.
    void Awake() override { RefreshOnPurchases(); }

protected:
    void ShowOffline() override { ShowFree(false, ""); }
    void ShowOpen() override { ShowFree(true, ""); }
    void ShowFree(bool available, std::string wait) {
        btnFree_->interactable = available;
        wait_->text = std::move(wait);
    }

    Ref<Label> keyCount_;
    Ref<Node> notice_;

private:
    Ref<Button> btnFree_;
    Ref<Label> wait_;
};

// Free once a day. Without a key it costs rubies.
class SilverBoxSection : public BoxSection {
public:
    void Describe(Fields& fields) override {
        // The base registers the button, the wait text and the key fields that the shared drawing
        // uses, so an override has to call it.
        BoxSection::Describe(fields);
        REQUIRED(btnSilver_, btnSilverRuby_);
        HANDLER(OnSilverFreeClick);
        HANDLER(OnSilverClick);
        HANDLER(OnSilverRubyClick);
    }

    void Refresh() override {
        UpdateSilverKey();
        BoxSection::Refresh();
    }

    void OnSilverFreeClick() {
        const auto reward = [this](int64_t now) {
            // The next opening time is set before `Open`, which saves the profile and redraws the
            // section. The other way round, the save would miss it and the free button would still
            // look open.
            State().mFreeSilver = EndOfDay(now);
            Open();
        };
        WatchTimedVideo(this, reward, kSilverBoxVideo);
    }

    void OnSilverClick() {
        // Relies on there being a key: `UpdateSilverKey` shows this button just while the count is
        // above 0, and `Open` redraws it after each use.
        State().mKeySilver -= 1;
        Open();
    }

    void OnSilverRubyClick() {
        if (!PayOrShowPacks({RewardId::Ruby, kSilverBoxRubies})) return;
        Open();
        CountRubiesSpent(kSilverBoxRubies, "ruby_open_silverBox", "tab_pack_equipment");
    }

private:
    int64_t OpensAt() const override { return State().mFreeSilver; }
    void ShowClosed(int64_t secondsLeft) override { ShowFree(false, CvLong2Text(secondsLeft)); }

    void UpdateSilverKey() {
        const int keys = State().mKeySilver;
        keyCount_->text = fmt::format("{}/1", keys);
        notice_->SetActive(keys > 0);
        // One of the two buttons is on show at a time: the key button from one key upwards, the
        // ruby button at none.
        btnSilver_->SetActive(keys > 0);
        btnSilverRuby_->SetActive(keys <= 0);
        btnSilverRuby_->cost->text = std::to_string(kSilverBoxRubies);
    }

    void Open() {
        // The draw is made while the arguments are built, so the item exists before `OpenChest`
        // saves. The callers have already taken the key, the rubies or the free turn.
        ShowPopChestGear({ChestDraws::GenSilver()}, Chest::Silver);
        Refresh();
    }

    Ref<Node> btnSilver_;
    Ref<OfferCard> btnSilverRuby_;
};
REGISTER_COMPONENT(SilverBoxSection);

// Free every four days, and never for rubies.
class GoldBoxSection : public BoxSection {
public:
    void Describe(Fields& fields) override {
        BoxSection::Describe(fields);
        HANDLER(OnGoldFreeClick);
        HANDLER(OnGoldClick);
    }

    void Refresh() override {
        UpdateGoldKey();
        BoxSection::Refresh();
    }

    void OnGoldFreeClick() {
        const auto reward = [this](int64_t now) {
            // Counts from the moment of the claim, not from the end of a day: a box taken at 15:00
            // is free again at 15:00 four days later.
            State().mFreeGold = now + kFreeGoldBoxEvery;
            Open();
        };
        WatchTimedVideo(this, reward, kGoldBoxVideo);
    }

    void OnGoldClick() {
        // The button stays in place without a key, so the check is made here. The chapter packs
        // contain gold keys, hence the jump to them; that section hides itself when it has no pack
        // left, and then the toast is all that happens.
        if (State().mKeyGold > 0) {
            State().mKeyGold -= 1;
            return Open();
        }
        DialogToast::Ins->ShowToast(TextUtils::SHOP_NOTENOUGHGOLDKEY);
        if (Screen().IsPackShown(TypePackShop::PChapter)) Screen().GoToPack(TypePackShop::PChapter);
    }

private:
    int64_t OpensAt() const override { return State().mFreeGold; }
    // The wait can be longer than a day, so this uses the form with days.
    void ShowClosed(int64_t secondsLeft) override { ShowFree(false, CvLong2TextDay(secondsLeft)); }

    void UpdateGoldKey() {
        const int keys = State().mKeyGold;
        keyCount_->text = keys > 0 ? fmt::format("{}/1", keys) : "<color=#ff0000>0</color>/1";
        notice_->SetActive(keys > 0);
    }

    void Open() {
        // Added before the popup call so that the save in `OpenChest` includes it. The silver box
        // and the supply do not count for this event.
        User::Instance()->mWeekEvent->AddValue(WeekEvent::TypeWeekEvent::Chest, 1);
        ShowPopChestGear({ChestDraws::GenGold()}, Chest::Gold);
        Refresh();
    }
};
REGISTER_COMPONENT(GoldBoxSection);

}  // namespace game
