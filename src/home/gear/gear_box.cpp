/*
 * Offers gear and design pieces during a battle and lets the player redraw them for a video or
 * rubies. The popup's InitData generates the offers, hands each to its card and shows what the
 * next redraw costs; it runs when the popup is enabled and after each redraw that is granted. A
 * card buys nothing by itself: it stores an action that opens a confirmation, and the purchase
 * runs from there. Cards must therefore be filled before they can be tapped.
 */
#include "home/gear/gear_box.h"

#include "battle/core/core_game.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"
#include "framework/native/ads_manager.h"
#include "framework/ui/menu.h"
#include "home/gear/gear_cell.h"
#include "home/gear/gear_popups.h"
#include "profile/gear/equip_item.h"
#include "profile/progress/data_assets.h"
#include "profile/reward.h"
#include "profile/shop/box_in_game.h"
#include "profile/user.h"
#include "shop/rewards/popup_confirm_buy.h"

namespace game {

namespace {

constexpr int kRedrawBaseRubies = 20;
constexpr int kRedrawStepRubies = 10;
constexpr float kRedrawRestSeconds = 0.5f;

constexpr float kCardSeconds = 0.25f;
constexpr float kBetweenCards = 0.04f;

}  // namespace

REGISTER_COMPONENT(BoxRandomEquipment);

void BoxRandomEquipment::Describe(Fields& fields) {
    REQUIRED(cell_, txtDiscount_, txtPrice_, iconRes_, sGold_, sRuby_, DATA_DESIGN_);
    HANDLER(OnClickBuy);
}

void BoxRandomEquipment::InitData(const DailyGear& offer) {
    const auto preview = std::make_shared<EquipItem>(offer.mIdCf, offer.GetStar());
    cell_->ShowItem(preview);
    ShowPrice(offer.mPrice, offer.mDiscount, sRuby_);
    // Captured by value, because the next draw generates the box's offers anew while this action
    // may still be held. The shared preview makes the confirmation show the very item on the card.
    confirm_ = [offer, preview] {
        const auto popup = PopupUI::Instance()->Show<PopupConfirmGear>(ShowType::NotHide);
        popup->InitData(offer.mPrice, PopupConfirmGear::kInRubies, preview,
                        [offer] { BoxInGame::BuyGear(offer); });
    };
}

void BoxRandomEquipment::InitData(const DailyDesign& offer) {
    cell_->ShowPicture(DATA_DESIGN_->Icon(RewardOfPiece(offer.mType)), std::to_string(offer.mNum));
    ShowPrice(offer.mPrice, offer.mDiscount, sGold_);
    confirm_ = [offer] {
        const auto popup = PopupUI::Instance()->Show<PopupConfirmBuy>(ShowType::NotHide);
        popup->InitData(Reward{RewardOfPiece(offer.mType), offer.mNum}, {RewardId::Gold, offer.mPrice},
                        [offer] { BoxInGame::BuyDesign(offer); });
    };
}

void BoxRandomEquipment::ShowPrice(int price, int discount, Sprite currency) {
    txtPrice_->text = std::to_string(price);
    txtDiscount_->text = fmt::format("{}%", discount);
    iconRes_->sprite = currency;
}

REGISTER_COMPONENT(PopupBoxRandomEquipment);

void PopupBoxRandomEquipment::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(boxGears_, boxDesigns_, txtGold_, txtRuby_, iconAds_, txtPrice_);
    HANDLER(OnRefresh);
}

void PopupBoxRandomEquipment::InitData() {
    const User& user = *User::Instance();
    txtGold_->text = GameHelper::CvInt2StringF(user.mGold);
    txtRuby_->text = GameHelper::CvInt2StringF(user.mRuby);

    BoxInGame& box = *user.mBoxInGame;
    box.GenItemEquipment();
    for (int i = 0; i < kOffersOfAKind; ++i) {
        boxGears_[i]->InitData(box.mLsGear[i]);
        boxDesigns_[i]->InitData(box.mLsDesign[i]);
    }
    DealCards();

    // Raised before the price is written. The opening draw leaves the count at 0; the draw after
    // the video makes it 1, so the next costs 20 + 1 * 10 = 30 rubies, and the one after that 40.
    if (usedAds_) ++count_;
    iconAds_->SetActive(!usedAds_);
    txtPrice_->node->Parent()->SetActive(usedAds_);
    txtPrice_->text = std::to_string(RedrawPrice());
}

void PopupBoxRandomEquipment::DealCards() {
    float delay = 0;
    for (const auto& row : {boxGears_, boxDesigns_}) {
        for (const auto& card : row) {
            Tween::KillAll(*card->node);
            Tween::Scale(*card->node, 1, kCardSeconds).From(0.f).SetEase(Ease::OutBack).SetDelay(delay);
            // With three cards in each row, the sixth starts after 5 * 0.04 = 0.2 seconds and is
            // full size at 0.45.
            delay += kBetweenCards;
        }
    }
}

void PopupBoxRandomEquipment::OnRefresh() {
    if (redrawRest_.IsActive()) return;
    // The empty call serves as a timer. It starts before the branches, so a tap that cannot be
    // paid for also begins the rest.
    redrawRest_ = Tween::DelayedCall(*this, kRedrawRestSeconds, [] {});
    if (!usedAds_) {
        AdsManager::Instance()->WatchVideo(this, [this] {
            // Two videos may be asked for before either ends; only the first callback finds the
            // flag false and draws.
            if (!std::exchange(usedAds_, true)) InitData();
        });
    } else if (User::Instance()->MinusRuby(RedrawPrice())) {
        // Comes after the payment, so the ruby total it writes already has the price taken off.
        InitData();
    }
}

int PopupBoxRandomEquipment::RedrawPrice() const {
    return kRedrawBaseRubies + count_ * kRedrawStepRubies;
}

// Resuming hides every popup.
void PopupBoxRandomEquipment::OnCloseClick() {
    CoreGame::Instance()->ResumeGame();
}

}  // namespace game
