// The shop's sections that are paid for with money. What they give is in store/products.

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/text_utils.h"
#include "framework/native/my_app.h"
#include "profile/progress/game_progress.h"
#include "profile/shop/shops.h"
#include "profile/user.h"
#include "shop/rewards/slot_reward_element.h"
#include "shop/screen/shop_view.h"
#include "shop/store/products.h"
#include "shop/store/store_button.h"

namespace game {

namespace {

constexpr float kIconSize = 120;

}  // namespace

// Sold once.
class StarterPackSection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(slots_, btnStarter_);
        HANDLER(OnStartPackClick);
    }
    void Awake() override { RefreshOnPurchases(); }

    void Refresh() override {
        // Runs after a purchase too, so the section disappears as soon as the pack is marked as
        // bought.
        SetActive(State().mBuyStartPack == 0);
        const StarterPack& pack = kStarterPack;
        int slot = 0;
        // The slots are filled by position: gold, rubies, pieces, and the gear in the fourth. The
        // scene has to supply at least four, in that order.
        for (const Reward& reward : {pack.gold, pack.rubies, pack.pieces}) {
            slots_[slot]->ShowReward(reward, false, kIconSize);
            // Replaces the amount that `ShowReward` has just written, so this line has to follow
            // it. An amount of 3250 reads "3.25K", with no digit lost.
            slots_[slot++]->countTxt->text = ExactShortText(reward.amount);
        }
        slots_[slot]->ShowGear(ToInt(pack.gear), ToInt(pack.rarity), kIconSize);
        btnStarter_->UpdateButtonBuy(pack.product);
    }

    void OnStartPackClick() { BuyProduct(kStarterPack.product, kInShop); }

private:
    List<Ref<SlotRewardElement>> slots_;
    Ref<StoreButton> btnStarter_;
};
REGISTER_COMPONENT(StarterPackSection);

// A page for each chapter that has been reached and whose pack is not bought.
class ChapterPackSection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(title_, picture_, pictures_, slots_, btnChapter_, btnBack_, btnNext_, mPageChaps_,
                 mIcPages_);
        HANDLER(OnChapterPackClick);
        HANDLER(OnBackChapterClick);
        HANDLER(OnNextChapterClick);
    }
    void Awake() override { RefreshOnPurchases(); }

    // Also the answer to a purchase, through `RefreshOnPurchases`: the bought chapter drops out of
    // the list here.
    void Refresh() override { InitChapterLayer(); }

    // The chapter on show stays; once it is bought, the next page follows, or the first.
    void InitChapterLayer() {
        // Has to be read before the list is cleared. On the first run there is no list yet, and -1
        // sorts before every chapter, which leads to the first page.
        const int shown = mlsChapter_.empty() ? -1 : mlsChapter_[mIdxPageChap_];
        mlsChapter_.clear();
        const int furthest = User::Instance()->mGamePrg->mMaxChapter;
        // Chapters count from 0, and the furthest one reached is included. The second bound stops
        // at the last chapter that has a pack. Going upwards keeps the list sorted, which the
        // search below needs.
        for (int chapter = 0; chapter <= furthest && chapter < std::ssize(kChapterPacks); ++chapter) {
            if (!State().mLsBuyChapter.Contains(chapter)) mlsChapter_.push_back(chapter);
        }
        SetActive(!mlsChapter_.empty());
        if (mlsChapter_.empty()) return;
        // Finds the first chapter not below the one shown. With pages {0, 2, 3} and 2 just bought,
        // the list is {0, 3} and the search gives page 1, chapter 3. Had 3 been bought instead,
        // the list is {0, 2}, the search gives 2, one past the end, and the remainder turns that
        // into page 0.
        const int page = static_cast<int>(std::ranges::lower_bound(mlsChapter_, shown) - mlsChapter_.begin());
        UpdateChapterPack(page % mlsChapter_.Count());
    }

    void OnChapterPackClick() { BuyProduct(kChapterPacks.at(mlsChapter_[mIdxPageChap_]).product, kInShop); }
    // Neither arrow checks the range: `UpdateChapterPack` hides the one that would lead off the
    // list.
    void OnBackChapterClick() { UpdateChapterPack(mIdxPageChap_ - 1); }
    void OnNextChapterClick() { UpdateChapterPack(mIdxPageChap_ + 1); }

private:
    // `page` is a position in the list of offers, `chapter` the number found there. The arrows go
    // by the page; the pack, the picture, the title and the dots go by the chapter. They differ as
    // soon as an earlier pack is bought.
    void UpdateChapterPack(int page) {
        const int chapter = mlsChapter_[page];
        const ChapterPack& pack = kChapterPacks.at(chapter);
        mIdxPageChap_ = page;
        title_->text = TextUtils::Format(TextUtils::SHOP_CHAPTERPACK_TITLE, chapter + 1);
        picture_->sprite = pictures_[chapter];
        btnChapter_->UpdateButtonBuy(pack.product);
        btnBack_->SetActive(page > 0);
        btnNext_->SetActive(page < mlsChapter_.Count() - 1);

        // The order has to match `slots_`, since amount i goes to slot i.
        const std::array amounts{pack.silverKeys, pack.goldKeys, pack.rubies, pack.gold, pack.pieces};
        // Every amount, a zero too.
        for (int i = 0; i < std::ssize(amounts); ++i) {
            slots_[i]->GetInChildren<Label>()->text = ExactShortText(amounts[i]);
        }
        for (int dot = 0; dot < mPageChaps_.Count(); ++dot) {
            // Dots are numbered by chapter, not by page. With chapters 0 and 2 on offer, dots 0
            // and 2 show and dot 1 is hidden; a single offer shows no dots.
            mPageChaps_[dot]->SetActive(mlsChapter_.Count() > 1 && mlsChapter_.Contains(dot));
            mPageChaps_[dot]->sprite = mIcPages_[dot == chapter ? 1 : 0];
        }
    }

    Ref<Label> title_;
    Ref<Image> picture_;
    List<Sprite> pictures_;
    // In the order of `ChapterPack`'s amounts.
    List<Ref<Node>> slots_;
    Ref<StoreButton> btnChapter_;
    Ref<Node> btnBack_;
    Ref<Node> btnNext_;
    // A dot for each chapter; its look on another page, and on its own.
    List<Ref<Image>> mPageChaps_;
    List<Sprite> mIcPages_;

    // The chapters on offer, in order.
    List<int> mlsChapter_;
    // Valid while `mlsChapter_` is not empty; each rebuild of a list with entries sets it again.
    int mIdxPageChap_ = 0;
};
REGISTER_COMPONENT(ChapterPackSection);

class RubyPackSection : public ShopView {
public:
    void Describe(Fields& fields) override {
        REQUIRED(cards_);
        HANDLER(OnRubyPackClick);
    }

    // Nothing on these cards depends on what has been bought, so this section does not listen for
    // purchases.
    void Refresh() override {
        for (int i = 0; i < std::ssize(kRubyPacks); ++i) {
            cards_[i]->caption->text = std::to_string(kRubyPacks[i].rubies);
            // The price is text from the store, looked up by product, while the ruby count comes
            // from the pack table.
            cards_[i]->cost->text = MyApp::Instance()->GetPriceFromProduct(kRubyPacks[i].product);
        }
    }

    void OnRubyPackClick(int index) { BuyProduct(kRubyPacks.at(index).product, kInShop); }

private:
    List<Ref<OfferCard>> cards_;
};
REGISTER_COMPONENT(RubyPackSection);

}  // namespace game
