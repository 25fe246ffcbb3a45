/*
 * Switches the home scene's full screens from a row of tabs, by tap, swipe or direct call. All of
 * these meet in UpdateTabVisual, which redraws every tab and then opens the screen. Locks are
 * checked in TabSelected, which taps and swipes pass through, while the direct calls skip it. The
 * bar also keeps the two notification marks up to date through global events.
 */
#include "home/main/bottom_bar.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"
#include "framework/ui/touch_effects.h"
#include "home/challenges/screen_equipment.h"
#include "home/character/screen_character.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "home/main/screen_battle.h"
#include "home/skilltree/screen_evolve.h"
#include "profile/challenges/challenges.h"
#include "profile/user.h"
#include "shop/screen/screen_shop.h"

namespace game {

namespace {

constexpr float kSwitchSeconds = 0.25f;
constexpr float kShortestSwipe = 200;

// The screen that leaves is deactivated, so every screen can refresh itself in `OnEnable`.
template <class Screen>
void ShowScreen() {
    ScreenUI::Instance()->Show<Screen>(ShowType::DissmissCurrent);
}

}  // namespace

REGISTER_COMPONENT(BottomBarController);

void BottomBarController::Describe(Fields& fields) {
    REQUIRED(tabs_, tabScaleMultipe_, tabIconAddPos_, tabNormalSpr_, tabHighlightSpr_, nEvolve_, nChallenge_);
}

void BottomBarController::Start() {
    if (page == PageType::Main) {
        // Type None highlights the battle tab without opening a screen, since the home controller
        // shows ScreenBattle itself. It also uses up the one silent selection.
        UpdateTabVisual(*tabs_[ToInt(TabScreenType::Battle)], TabScreenType::None);
    } else {
        DirOpenChallenge();
    }
    GM_GlobalEvent::OnChallenge.Add(this, [this] { CheckChallenge(); });
    GM_GlobalEvent::OnEvolve.Add(this, [this] { CheckEvolve(); });
}

void BottomBarController::DirOpenChallenge() {
    // `page` is static and outlives the scene, so it is reset here, or later home scenes would
    // open on the challenges too.
    page = PageType::Main;
    Open(TabScreenType::Equipment);
}

void BottomBarController::Open(TabScreenType type) {
    UpdateTabVisual(*tabs_[ToInt(type)], type);
}

void BottomBarController::Swipe(int step) {
    // Wraps at both ends. With five tabs, a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4;
    // without the added count the remainder would be negative. The index moves even when the tab
    // then refuses as locked, so the next swipe goes past it.
    curIdx_ = (curIdx_ + step + tabs_.Count()) % tabs_.Count();
    tabs_[curIdx_]->TabSelected();
}

void BottomBarController::UpdateTabVisual(const BottomTabElement& tab, TabScreenType type) {
    const BottomTabElement::Look selected{tabHighlightSpr_, tabScaleMultipe_, tabIconAddPos_};
    const BottomTabElement::Look resting{tabNormalSpr_};
    for (const auto& each : tabs_) {
        // The selected tab is recognised by its address, so `tab` must be one of the elements in
        // `tabs_` and not a copy.
        each->ChangeLook(each == &tab ? selected : resting);
    }
    OpenScreenType(type);
}

void BottomBarController::OpenScreenType(TabScreenType type) {
    switch (type) {
        case TabScreenType::Shop: ShowScreen<ScreenShop>(); break;
        case TabScreenType::Equipment: ShowScreen<ScreenEquipment>(); break;
        case TabScreenType::Battle: ShowScreen<ScreenBattle>(); break;
        case TabScreenType::Character: ShowScreen<ScreenCharacter>(); break;
        case TabScreenType::Evolve: ShowScreen<ScreenEvolve>(); break;
        case TabScreenType::None: break;
    }
    // The scene's first selection is not the player's.
    if (std::exchange(firstTimeSound_, true))
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick);
}

void BottomBarController::CheckEvolve() {
    nEvolve_->SetActive(User::Instance()->mPoint > 0);
}

void BottomBarController::CheckChallenge() {
    nChallenge_->SetActive(
        MainMenuController::unlockedChallenge() &&
        std::ranges::any_of(User::Instance()->mChallenge->mLsItem, &ChallengeItem::HasChestToClaim));
}

REGISTER_COMPONENT(BottomTabElement);

void BottomTabElement::Describe(Fields& fields) {
    REQUIRED(tabScreenType_);
    HANDLER(TabSelected);
    HANDLER(OpenShopFromTopBar);
}

void BottomTabElement::Awake() {
    // Measured before the first ChangeLook, which works out every size and position from these
    // values and not from the current ones. A tab 200 wide with a growth of 1.2 therefore goes to
    // 240 each time, however often it is selected or interrupted.
    restSize_ = node->SizeDelta();
    restIconPosition_ = node->Child(0).AnchoredPosition();
}

void BottomTabElement::TabSelected() {
    if (tabScreenType_ == TabScreenType::Evolve && !MainMenuController::unlockedTalentTree())
        return DialogToast::Ins->ShowToast(TextUtils::FEATURE_LOCKED_TALENTTREE);
    if (tabScreenType_ == TabScreenType::Equipment && !MainMenuController::unlockedChallenge())
        return DialogToast::Ins->ShowToast(TextUtils::FEATURE_LOCKED_CHALLENGE);
    Select();
    node->GetInChildren<IV_Highlight>()->SweepOnce();
}

void BottomTabElement::OpenShopFromTopBar() {
    // Set before Select, because Select opens the shop.
    User::Instance()->mShowPackShop = TypePackShop::PRuby;
    Select();
}

void BottomTabElement::Select() const {
    node->GetInParent<BottomBarController>()->UpdateTabVisual(*this, tabScreenType_);
}

// The background widens rather than scales, so that its corners keep their shape and the row makes room.
void BottomTabElement::ChangeLook(const Look& look) {
    Node& icon = node->Child(0);
    Label& label = *node->Child(1).Get<Label>();
    // A fade-out still running would hide the label when it completes, even if the tab had been
    // selected again meanwhile. All four parts are stopped so that the tweens below are the only
    // ones on them.
    for (const Object* part : std::initializer_list<const Object*>{node, &icon, label.node, &label}) {
        Tween::KillAll(*part);
    }

    node->Get<Image>()->sprite = look.background;
    Tween::SizeDelta(*node, {restSize_.x * look.growth, restSize_.y}, kSwitchSeconds);
    Tween::Scale(icon, look.growth, kSwitchSeconds);
    Tween::Scale(*label.node, look.growth, kSwitchSeconds);
    // `raisedIconY` is the icon's final height, not an amount added to its resting one.
    Tween::AnchoredMove(icon, {restIconPosition_.x, look.raisedIconY.value_or(restIconPosition_.y)},
                        kSwitchSeconds);
    if (look.raisedIconY) {
        // The label was deactivated at the end of its last fade-out, so it is switched on before
        // it fades in.
        label.SetActive(true);
        Tween::Fade(label, 1, kSwitchSeconds);
    } else {
        Tween::Fade(label, 0, kSwitchSeconds).OnComplete([&label] { label.SetActive(false); });
    }
}

REGISTER_COMPONENT(TabSwipe);

void TabSwipe::OnEndDrag(const PointerEvent& event) {
    const Vec2 stroke = event.position - event.pressPosition;
    // The stroke must be at least 200 long sideways and no shorter than it is tall. A stroke of
    // (-250, 100) moves one tab to the right, while (-250, 300) and (-150, 0) are ignored.
    if (std::abs(stroke.x) < std::max(kShortestSwipe, std::abs(stroke.y))) return;
    BottomBarController& bar = *MainMenuController::Instance()->pop->bot;
    stroke.x < 0 ? bar.SwipeTabLeft() : bar.SwipeTabRight();
}

}  // namespace game
