// The shop's two daily gifts.

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "framework/native/ads_manager.h"
#include "profile/prize.h"
#include "profile/shop/shops.h"
#include "profile/user.h"
#include "shop/screen/shop_view.h"
#include "shop/store/products.h"

namespace game {

namespace {

struct Gift {
    Prize prize;
    int videoPlacement;
    // How many have been taken today, when that count lapses, and when the next one opens.
    int Shops::*taken;
    int64_t Shops::*dayEnd;
    int64_t Shops::*opensAt;
};
constexpr Gift kRubyGift{prize::Rubies(30), 2, &Shops::mDlCtRuby, &Shops::mEndDlRuby, &Shops::mEndVdRuby};
constexpr Gift kGoldGift{prize::Gold(7200, 600), 3, &Shops::mDlCtGold, &Shops::mEndDlGold,
                         &Shops::mEndVdGold};

constexpr int kSecondsBetweenVideos = 300;
// Pixels by which the button's label makes room for the video icon.
constexpr float kLabelShift = 63;

}  // namespace

// Three times a day: the first at a tap, the others for a video.
class DailyGift : public TimedShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(currency_, amount_, giftsLeft_, label_, videoIcon_, notice_);
        HANDLER(OnDailyGiftClick);
    }

    void Refresh() override {
        amount_->text = GameHelper::CvInt2StringF(Kind().prize.Count());
        TimedShopView::Refresh();
    }

    void OnDailyGiftClick() {
        if (!User::Instance()->RequireTimeServer()) return;
        if (TakenToday() == 0) return Take();
        AdsManager::Instance()->WatchVideo(
            this, [this] { Take(); }, Kind().videoPlacement);
    }

private:
    const Gift& Kind() const { return currency_ == RewardId::Ruby ? kRubyGift : kGoldGift; }

    // The day may end while the shop is open or a video plays, so every reading rolls it over first.
    int TakenToday() const {
        User& user = *User::Instance();
        int& taken = State().*Kind().taken;
        if (taken > 0 && user.IsTimeKnown() && user.ServerNow() >= State().*Kind().dayEnd) {
            taken = 0;
            user.SaveData();
        }
        return taken;
    }

    void Take() {
        const User& user = *User::Instance();
        const Gift& gift = Kind();
        const int taken = TakenToday() + 1;
        State().*gift.taken = taken;
        State().*gift.dayEnd = user.EndOfToday();
        if (taken > 1) {
            State().*gift.opensAt =
                taken >= Shops::kGiftsPerDay ? user.EndOfToday() : user.ServerNow() + kSecondsBetweenVideos;
        }
        Refresh();
        const std::string package =
            ToLower(EnumName(currency_)) + (taken > 1 ? "_clickads" : "_clickfree_perday");
        RewardBundle()
            .Add(currency_, gift.prize.Count(), ResourceSource{kInShop, package, "tab_daily_gift"})
            .Claim();
    }

    int64_t OpensAt() const override { return State().*Kind().opensAt; }
    void ShowOffline() override { Draw(false, 0, FreeCaption()); }
    void ShowClosed(int64_t secondsLeft) override { Draw(false, TakenToday(), CvLong2Text(secondsLeft)); }
    void ShowOpen() override { Draw(true, TakenToday(), FreeCaption()); }

    static std::string FreeCaption() { return TextUtils::InLanguage("Miễn phí", "Free"); }

    void Draw(bool open, int taken, std::string caption) {
        const int left = User::Instance()->IsTimeKnown() ? Shops::kGiftsPerDay - taken : 0;
        giftsLeft_->text = fmt::format("{}/{}", left, Shops::kGiftsPerDay);
        node->Get<Button>()->interactable = open;
        notice_->SetActive(open);
        videoIcon_->SetActive(taken > 0);
        label_->text = std::move(caption);
        label_->node->SetAnchoredPosition({taken > 0 ? kLabelShift : 0, label_->node->AnchoredPosition().y});
    }

    // Gold or Ruby.
    RewardId currency_ = RewardId::Ruby;
    Ref<Label> amount_;
    Ref<Label> giftsLeft_;
    Ref<Label> label_;
    Ref<Node> videoIcon_;
    Ref<Node> notice_;
};
REGISTER_COMPONENT(DailyGift);

}  // namespace game
