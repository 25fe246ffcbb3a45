// The shop's two daily gifts.

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"
#include "framework/core/text_utils.h"
#include "profile/prize.h"
#include "profile/shop/shops.h"
#include "profile/user.h"
#include "shop/refills/daily_limits.h"
#include "shop/screen/shop_view.h"
#include "shop/store/products.h"

namespace game {

namespace {

// The member pointers name the profile fields that a gift works on, so one class can run both
// gifts while each keeps its own count and times.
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

// Five minutes, counted from the claim.
constexpr int kSecondsBetweenVideos = 300;
// Pixels by which the button's label makes room for the video icon.
constexpr float kLabelShift = 63;

}  // namespace

// Three times a day: the first at a tap, the others for a video.
class DailyGift : public TimedShopView {
public:
    void Describe(Fields& fields) override { REQUIRED(amount_, giftsLeft_, label_, videoIcon_, notice_); }

    void Refresh() override {
        amount_->text = GameHelper::CvInt2StringF(gift_.prize.Count());
        TimedShopView::Refresh();
    }

protected:
    explicit DailyGift(const Gift& gift) : gift_(gift) {}

    // Both ways need the server time and end in `Take`: the day's first gift at once, a later one
    // through the video, which passes its own time on.
    void OnClick() {
        User& user = *User::Instance();
        if (!user.RequireTimeServer()) return;
        if (Count().Taken() == 0) return Take(user.ServerNow());
        WatchTimedVideo(this, std::bind_front(&DailyGift::Take, this), gift_.videoPlacement);
    }

private:
    // Made afresh at each use over the two profile fields, so the view holds no count that could
    // go stale.
    DailyCount Count() const { return {State().*gift_.taken, State().*gift_.dayEnd}; }

    void Take(int64_t now) {
        // `taken` includes this gift. The first gives 1 and leaves the opening time alone, so the
        // second is open at once. The second gives 2 and closes the button for 300 seconds. The
        // third reaches the day's limit and closes it until the day ends.
        const int taken = Count().Take(now);
        if (taken > 1) {
            State().*gift_.opensAt =
                taken >= Shops::kGiftsPerDay ? EndOfDay(now) : now + kSecondsBetweenVideos;
        }
        // Comes after the new count and opening time, so the button is already closed, or shows
        // its video icon, when the reward is claimed.
        Refresh();
        // Needs a prize that has an id; both gifts are plain currencies.
        const RewardId currency = *gift_.prize.Id();
        // For rubies this gives "ruby_clickfree_perday" the first time and "ruby_clickads" after
        // that.
        const std::string package =
            ToLower(EnumName(currency)) + (taken > 1 ? "_clickads" : "_clickfree_perday");
        RewardBundle()
            .Add(currency, gift_.prize.Count(), ResourceSource{kInShop, package, "tab_daily_gift"})
            .Claim();
    }

    int64_t OpensAt() const override { return State().*gift_.opensAt; }
    void ShowOffline() override { Draw(false, 0, FreeCaption()); }
    void ShowClosed(int64_t secondsLeft) override { Draw(false, Count().Taken(), CvLong2Text(secondsLeft)); }
    void ShowOpen() override { Draw(true, Count().Taken(), FreeCaption()); }

    static std::string FreeCaption() { return TextUtils::InLanguage("Miễn phí", "Free"); }

    void Draw(bool open, int taken, std::string caption) {
        // Without the server time the day's count cannot be judged, so the label reads 0/3 rather
        // than 3/3. With the time known and one gift taken it reads 2/3.
        const int left = User::Instance()->IsTimeKnown() ? Shops::kGiftsPerDay - taken : 0;
        giftsLeft_->text = fmt::format("{}/{}", left, Shops::kGiftsPerDay);
        node->Get<Button>()->interactable = open;
        notice_->SetActive(open);
        videoIcon_->SetActive(taken > 0);
        label_->text = std::move(caption);
        // The shift is set both ways, so the label returns to the middle when a new day starts;
        // its height is kept.
        label_->node->SetAnchoredPosition({taken > 0 ? kLabelShift : 0, label_->node->AnchoredPosition().y});
    }

    const Gift gift_;
    Ref<Label> amount_;
    Ref<Label> giftsLeft_;
    Ref<Label> label_;
    Ref<Node> videoIcon_;
    Ref<Node> notice_;
};

// A subclass picks its `Gift` and gives the tap a handler name of its own; the rest is shared.
class DailyRubyGift : public DailyGift {
public:
    DailyRubyGift() : DailyGift(kRubyGift) {}

    void Describe(Fields& fields) override {
        DailyGift::Describe(fields);
        HANDLER(OnDailyRubyClick);
    }

    void OnDailyRubyClick() { OnClick(); }
};
REGISTER_COMPONENT(DailyRubyGift);

class DailyGoldGift : public DailyGift {
public:
    DailyGoldGift() : DailyGift(kGoldGift) {}

    void Describe(Fields& fields) override {
        DailyGift::Describe(fields);
        HANDLER(OnDailyGoldClick);
    }

    void OnDailyGoldClick() { OnClick(); }
};
REGISTER_COMPONENT(DailyGoldGift);

}  // namespace game
