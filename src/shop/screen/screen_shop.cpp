/*
 * Keeps the shop behind a waiting text until the prices are there, then draws and scrolls it.
 * `OnEnable` asks for the prices, and the answer runs through `CallbackIAPInfo` to
 * `MultiLanguage`, which refreshes the views and goes to the section in `User::mShowPackShop`.
 * `GoToPack` then resets that wish, so it serves one opening.
 */
#include "shop/screen/screen_shop.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/native/my_app.h"
#include "shop/screen/shop_view.h"

namespace game {

namespace {

// Pixels of the section before that stay in view.
constexpr float kScrollMargin = 250;

}  // namespace

REGISTER_COMPONENT(ScreenShop);

void ScreenShop::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(scroll_, mContent_, mTxtWait_);
}

void ScreenShop::OnEnable() {
    ShowContent(false);
    MyApp::Instance()->RequestInfoIAP(
        this, [this] { CallbackIAPInfo(); }, true);
}

// The answer may come after the player has left for another tab.
void ScreenShop::CallbackIAPInfo() {
    if (IsActive() && MyApp::Instance()->HasPriceList()) MultiLanguage();
}

void ScreenShop::ShowContent(bool shown) {
    mContent_->SetActive(shown);
    mTxtWait_->SetActive(!shown);
}

void ScreenShop::MultiLanguage() {
    ShowContent(true);
    for (const auto& view : mContent_->GetAllInChildren<ShopView>()) {
        view->Refresh();
    }
    // Comes last, because sections hide or show themselves in `Refresh` and hidden ones add no
    // height.
    GoToPack(User::Instance()->mShowPackShop);
}

void ScreenShop::GoToPack(TypePackShop pack) {
    float above = 0;
    for (int i = 0; i < ToInt(pack); ++i) {
        if (const Node& section = mContent_->Child(i); section.IsActive()) above += section.Size().y;
    }
    // With sections of 400 and 600 above, it scrolls to 750, not 1000.
    if (above > kScrollMargin) above -= kScrollMargin;
    Layout::Rebuild(*mContent_);
    // The furthest scroll that still fills the view.
    const float end = mContent_->Size().y - scroll_->node->Size().y;
    // Stops a swipe that would carry the list past the target.
    scroll_->velocity = {0, 0};
    mContent_->SetAnchoredPosition({0, std::min(above, end)});
    User::Instance()->mShowPackShop = TypePackShop::PStart;
}

bool ScreenShop::IsPackShown(TypePackShop pack) const {
    return mContent_->Child(ToInt(pack)).IsActive();
}

void ScreenShop::ShowContentTutorial() {
    User::Instance()->mShowPackShop = TypePackShop::PGift;
    MultiLanguage();
}

}  // namespace game
