/*
 * Carries the player from a popup's go button to another place in the menu. A shortcut closes the
 * popup on its own node first and then works through the menu's bottom bar or the screen and popup
 * managers. The gated ones ask the main menu whether the feature is unlocked, and leave the popup
 * open when it is not.
 */
#include "shop/quests/direction_ui.h"

#include "engine/scene/fields.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"
#include "home/blacksmith/screen_blacksmith.h"
#include "home/main/bottom_bar.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "shop/events/popup_daily_challenge.h"

namespace game {

namespace {

BottomBarController& BottomBar() {
    return *MainMenuController::Instance()->pop->bot;
}

}  // namespace

REGISTER_COMPONENT(DirectionUi);

void DirectionUi::Describe(Fields& fields) {
    HANDLER(OpenShop1);
    HANDLER(OpenDailyShop);
    HANDLER(OpenShopHero);
    HANDLER(OpenShopRuong);
    HANDLER(OpenShopRuby);
    HANDLER(OpenShop);
    HANDLER(OpenCharacter);
    HANDLER(OpenBlacksmith);
    HANDLER(OpenChallenge);
    HANDLER(OpenDailyChallenge);
    HANDLER(OpenEvolve);
    HANDLER(CloseThisPopup);
}

void DirectionUi::CloseThisPopup() {
    // A panel that is not on top is left open, and the shortcut still goes on to its place.
    Panel& host = *node->Get<Panel>();
    if (host.IsOnTop()) host.Close();
}

bool DirectionUi::LeaveIf(bool unlocked) {
    if (unlocked) {
        CloseThisPopup();
    } else {
        DialogToast::Ins->ShowToast(TextUtils::FEATURE_LOCKED);
    }
    return unlocked;
}

void DirectionUi::OpenShopAt(TypePackShop section) {
    CloseThisPopup();
    // Set before the shop opens, because `DirOpenShop` is not told the section.
    User::Instance()->mShowPackShop = section;
    BottomBar().DirOpenShop();
}

void DirectionUi::OpenCharacter() {
    CloseThisPopup();
    BottomBar().DirOpenCharacter();
}

void DirectionUi::OpenBlacksmith() {
    OpenCharacter();
    ScreenUI::Instance()->Show<ScreenBlacksmith>(ShowType::DissmissCurrent);
}

void DirectionUi::OpenChallenge() {
    if (LeaveIf(MainMenuController::unlockedChallenge())) BottomBar().DirOpenChallenge();
}

void DirectionUi::OpenDailyChallenge() {
    if (!LeaveIf(MainMenuController::unlockedChallenge())) return;
    PopupUI::Instance()->Show<PopupDailyChallenge>(ShowType::NotHide);
}

void DirectionUi::OpenEvolve() {
    if (LeaveIf(MainMenuController::unlockedTalentTree())) BottomBar().DirOpenEvolve();
}

}  // namespace game
