/*
 * Turns a lucky box into two presses of one button. Show hands the button LetSpinning, and that
 * routine, after its wait, hands it VisualizeItemReceived. The prizes drawn at the first press
 * stay in cards_, which feeds the reels and then the list in PopupGetSpin.
 */
#include "battle_screens/spin/spin_popups.h"

#include "battle/core/core_game.h"
#include "battle_screens/spin/spin_slots.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"

namespace game {

namespace {

// Seconds.
constexpr float kBetweenReels = 0.5f;
constexpr float kBetweenPrizes = 0.1f;
constexpr float kPrizeGrows = 0.25f;

}  // namespace

REGISTER_COMPONENT(PopupLuckySpin);
REGISTER_COMPONENT(PopupGetSpin);

void PopupLuckySpin::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(luck_, luckySpinSlots_, spinBt_, spinTxt_, spinImg_, spinSpr_, claimSpr_, timeStop_);
}

void PopupLuckySpin::Show() {
    Panel::Show();
    luck_->SetAnimation(0, "idle", true);
    for (const auto& reel : luckySpinSlots_) {
        reel->ClearData();
    }
    spinTxt_->text = TextUtils::getText(TextUtils::LUCKYSPIN_SPIN);
    spinImg_->sprite = spinSpr_;
    spinBt_->interactable = true;
    spinBt_->onClick.Set(this, [this] { StartRoutine(LetSpinning()); });
}

Routine PopupLuckySpin::LetSpinning() {
    luck_->SetAnimation(0, "open", false);
    spinTxt_->text = TextUtils::getText(TextUtils::LUCKYSPIN_CLAIM);
    // A second press during the spin would draw and credit another set of prizes.
    spinBt_->interactable = false;
    cards_ = LuckySpin::Spin(isFullGoldSpin_);
    for (int i = 0; i < cards_.Count(); ++i) {
        // Reel i lands card i, so there must be a slot for each card. The five begin to land one
        // after another, at 0.5, 1.0 and so on up to 2.5 seconds.
        luckySpinSlots_[i]->Spin(cards_[i], kBetweenReels * (i + 1));
    }

    co_await RealSeconds(timeStop_);
    spinImg_->sprite = claimSpr_;
    spinBt_->interactable = true;
    spinBt_->onClick.Set(this, [this] { VisualizeItemReceived(); });
}

void PopupLuckySpin::VisualizeItemReceived() {
    PopupUI::Instance()->Show<PopupGetSpin>(ShowType::DissmissCurrent)->Visualize(cards_);
}

void PopupGetSpin::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(slots_);
}

void PopupGetSpin::Visualize(const List<CardGetInfo>& cards) {
    for (int i = 0; i < cards.Count(); ++i) {
        Node& line = *slots_[i]->node;
        slots_[i]->UpdateSlotVisual(cards[i]);
        // A scaling left from an earlier showing would fight the new one. The fifth line waits 0.4
        // seconds and is full size at 0.65.
        Tween::KillAll(line);
        Tween::Scale(line, 1, kPrizeGrows).From(0).SetDelay(kBetweenPrizes * i);
    }
}

void PopupGetSpin::OnCloseClick() {
    CoreGame::Instance()->ResumeGame();
}

}  // namespace game
