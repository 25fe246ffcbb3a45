/*
 * Draws the growth fund as rows of cells, where the player claims rewards and buys the packs that
 * unlock columns. The panel hands each row its number, and the row hands its cells their row and
 * column. Nothing of the fund's state is kept here: it is read from the user's `Growth` on each
 * draw. Opening the panel, a product grant and the arrival of prices redraw the buttons and all
 * the cells, while a claim redraws its own cell.
 */
#include "shop/store/popup_quy_truong_thanh.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/native/device_services.h"
#include "framework/native/my_app.h"
#include "profile/events/growth.h"
#include "profile/user.h"
#include "shop/rewards/slot_reward_element.h"
#include "shop/store/products.h"
#include "shop/store/store_button.h"

namespace game {

namespace {

constexpr float kIconSize = 108;

Growth& Fund() {
    return *User::Instance()->mGrowth;
}

}  // namespace

REGISTER_COMPONENT(QTT_RewardElement);

void QTT_RewardElement::Describe(Fields& fields) {
    REQUIRED(slot_, lockImg_, overlayClaim_, fx_);
    HANDLER(GetReward);
}

// Keeps the position for `GetReward`, so a cell must be drawn before it can be tapped: until then
// it stands for row 0, column 0.
void QTT_RewardElement::InitData(int row, int col) {
    row_ = row;
    col_ = col;
    const Prize& prize = Growth::GetRow(row).cells.at(col);
    slot_->ShowReward({*prize.Id(), prize.Count()}, false, kIconSize);
    slot_->countTxt->text = std::to_string(prize.Count());

    // The status and the column's lock are separate. A Claimable cell in a locked column shows the
    // lock in colour, with no glow.
    const RewardStatus state = Fund().GetStatusRei(row, col);
    const bool columnLocked = Fund().GetStatusLock(col);
    slot_->icon->grey = slot_->bg->grey = lockImg_->grey = state == RewardStatus::Locked;
    lockImg_->SetActive(columnLocked);
    overlayClaim_->SetActive(state == RewardStatus::Claimed);
    fx_->SetActive(state == RewardStatus::Claimable && !columnLocked);
}

void QTT_RewardElement::GetReward() {
    Fund().GetReward(row_, col_);
    InitData(row_, col_);
}

REGISTER_COMPONENT(GrowthRow);

void GrowthRow::Describe(Fields& fields) {
    REQUIRED(lv_, imgUnlock_, cells_);
}

void GrowthRow::InitData(int row) {
    lv_->text = std::to_string(Growth::GetRow(row).level);
    for (int col = 0; col < Growth::kColumns; ++col) {
        cells_[col]->InitData(row, col);
    }
}

void GrowthRow::InitImgUnlock(int row) {
    for (const auto& image : imgUnlock_) {
        // Reaching the level exactly is enough: a marker for level 10 is grey at 9 and coloured at
        // 10.
        image->grey = User::Instance()->mLevel < Growth::GetRow(row).level;
    }
}

REGISTER_COMPONENT(PopupQuyTruongThanh);

void PopupQuyTruongThanh::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(rows_, mBtPrices_, boughtMarks_, mRtBot_);
    HANDLER(OnBuyClick);
}

void PopupQuyTruongThanh::Awake() {
    ChangeHeight();
    MyApp::Instance()->onProductGranted.Add(this, [this](const std::string&) { InitData(); });
}

// The panel reaches down through the safe area's inset, to the edge of the screen.
void PopupQuyTruongThanh::ChangeHeight() {
    const Vec2 inset{0, GameHelper::GetBottomSafeArea()};
    // The size is added to, not set, so this may run just once per panel, from `Awake`. With an
    // inset of 40, the height grows by 40 and y becomes -40.
    mRtBot_->SetSizeDelta(mRtBot_->SizeDelta() + inset);
    mRtBot_->SetAnchoredPosition(-inset);
}

void PopupQuyTruongThanh::OnEnable() {
    Fund().InitData();
    InitImgUnlock();
    InitData();
    if (MyApp& app = *MyApp::Instance(); !app.HasPriceList())
        app.RequestInfoIAP(
            this, [this] { InitData(); }, true);
}

void PopupQuyTruongThanh::InitImgUnlock() {
    for (int row = 0; row < Growth::kRows; ++row) {
        rows_[row]->InitImgUnlock(row);
    }
}

void PopupQuyTruongThanh::InitData() {
    for (int pack = 0; pack < std::ssize(kGrowthPacks); ++pack) {
        // Column 0 is free and has no pack, so pack 0 goes with column 1 and pack 1 with column 2.
        const bool forSale = Fund().GetStatusLock(pack + 1);
        mBtPrices_[pack]->SetActive(forSale);
        mBtPrices_[pack]->UpdateButtonBuy(kGrowthPacks[pack]);
        boughtMarks_[pack]->SetActive(!forSale);
    }
    for (int row = 0; row < Growth::kRows; ++row) {
        rows_[row]->InitData(row);
    }
}

void PopupQuyTruongThanh::OnBuyClick(int index) {
    BuyProduct(kGrowthPacks.at(index), kInGrowthFund);
}

void PopupQuyTruongThanh::OnCloseClick() {
    GM_GlobalEvent::OnCheckGrowth();
    Close();
}

}  // namespace game
