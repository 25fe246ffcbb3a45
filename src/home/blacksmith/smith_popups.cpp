/*
 * Shows what came of a merge or a breakdown, in popups that start a coroutine once they have their
 * data. PopupMerge takes the cells off the bench, flies the fodder into the main item and gives
 * way to PopupOneItem. PopupAutoMerge brings in the refunds and the merged gear one after another,
 * and PopupRewardBreak does so with copies of the previews. The data call has to follow Show, as
 * enabling PopupAutoMerge clears its entries.
 */
#include "home/blacksmith/smith_popups.h"

#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/menu.h"
#include "home/gear/gear_cell.h"
#include "home/gear/gear_popups.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "profile/progress/bags.h"
#include "profile/progress/data_assets.h"

namespace game {

namespace {

constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 100;
// The result comes this long before `mergetTime` is over, just after the fodder has flown into the main item.
constexpr float kResultLead = 0.25f;
constexpr float kFlightSeconds = 0.3f;

// Entries start 0.1 seconds apart and grow for 0.25, so neighbours overlap.
constexpr float kFirstEntryDelay = 0.75f;
constexpr float kEntrySeconds = 0.25f;
constexpr float kBetweenEntries = 0.1f;

}  // namespace

REGISTER_COMPONENT(PopupMerge);

void PopupMerge::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(mLeft_, mRight_, mMain_, fxLeft_, fxRight_, fxMain_);
    OPTIONAL(mergetTime_);
}

void PopupMerge::SetData(Node& left, Node& main, Node& after, Node* right) {
    // The main cell goes first, because Visualize2 aims the fodder at the place this gives mMain_.
    Take(main, *mMain_, *fxMain_);
    Take(left, *mLeft_, *fxLeft_);
    Visualize2(*mLeft_, left);
    mRight_->SetActive(right != nullptr);
    fxRight_->SetActive(right != nullptr);
    if (right) {
        Take(*right, *mRight_, *fxRight_);
        Visualize2(*mRight_, *right);
    }
    // Off the bench, which anything that changes the gear clears.
    after.SetActive(false);
    after.SetParent(node);
    StartRoutine(StartFx(&after));
}

void PopupMerge::Take(Node& cell, Node& anchor, Node& fx) const {
    Tween::KillAll(anchor);
    // A cell just put on the bench may still be shrinking from its landing, which would work
    // against the scale set below.
    Tween::KillAll(cell);
    // The anchor moves to the cell before the cell is attached, so that the cell starts where it
    // stood on the bench.
    anchor.SetPosition(cell.Position());
    fx.SetPosition(cell.Position());
    cell.SetParent(&anchor);
    cell.SetLocalPosition({0, 0});
    cell.SetScale(1);
    Tween::DelayedCall(cell, mergetTime_, [&cell] { cell.Destroy(); });
}

// The anchor shakes while its child flies, so the two tweens do not fight over one position. With
// a mergetTime_ of 1.5 the flight starts at 1.5 - 0.25 - 0.3 = 0.95 and ends at 1.25, when StartFx
// shows the result; the cells are destroyed at 1.5.
void PopupMerge::Visualize2(Node& anchor, Node& fodder) const {
    Tween::Shake(anchor, mergetTime_, kShakeStrength, kShakeVibrato);
    Tween::Move(fodder, mMain_->Position(), kFlightSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(mergetTime_ - kResultLead - kFlightSeconds);
}

Routine PopupMerge::StartFx(Ref<Node> after) {
    co_await Seconds(mergetTime_ - kResultLead);
    PopupUI::Instance()->Show<PopupOneItem>(ShowType::NotHide)->SetData(*after);
    after->SetActive(true);
    Close();
}

REGISTER_COMPONENT(PopupAutoMerge);

void PopupAutoMerge::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(view_, itemHolder_, itemElement_, dataBagPiece_, gold_, mostRows_);
}

void PopupAutoMerge::OnEnable() {
    ClearPop();
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::OpenBox);
}

void PopupAutoMerge::OnCloseClick() {
    MainMenuController::Instance()->pop->ForceUpdateRes();
    Close();
}

// Pieces come first, then gold, then the gear; a refund of zero gets no entry. Entries are
// functions because their cells are made later, and they capture by value because the coroutine
// outlasts this call.
void PopupAutoMerge::InitData(int gold, const PieceGains& pieces, const GearList& merged) {
    List<Entry> entries;
    const auto addRefund = [&entries](Sprite picture) {
        entries.push_back([picture](GearCell& cell) { cell.ShowPicture(picture, {}); });
    };
    for (int slot = 0; slot < kGearSlots; ++slot) {
        if (pieces.at(slot) > 0) addRefund(dataBagPiece_->Icon(DesignPieceId(slot)));
    }
    if (gold > 0) addRefund(gold_);
    for (const GearPtr& item : merged) {
        entries.push_back([item](GearCell& cell) { cell.ShowItem(item); });
    }
    FitView(entries.Count());
    StartRoutine(CallFx(std::move(entries)));
}

void PopupAutoMerge::ClearPop() {
    itemHolder_->DestroyChildren();
    itemHolder_->SetAnchoredPosition({0, 0});
}

// At its final size from the start, so that the title stands still while the rows come.
void PopupAutoMerge::FitView(int entries) {
    const GridLayout& grid = *itemHolder_->Get<GridLayout>();
    // The cast keeps the fraction: 11 entries in 5 columns are 2.2, rounded up to 3 rows. Beyond
    // mostRows_ the view stops growing.
    const float rows = std::ceil(static_cast<float>(entries) / grid.columns);
    view_->node->SetSize({view_->node->Size().x, std::min(rows, mostRows_) * grid.cell.y});
}

Routine PopupAutoMerge::CallFx(List<Entry> entries) {
    co_await Seconds(kFirstEntryDelay);
    for (const Entry& draw : entries) {
        GearCell& cell = *Instantiate(*itemElement_, itemHolder_.Get());
        draw(cell);
        Tween::Scale(*cell.node, 1, kEntrySeconds).From(0.f).SetEase(Ease::OutQuad);
        co_await Seconds(kBetweenEntries);
    }
}

REGISTER_COMPONENT(PopupRewardBreak);

void PopupRewardBreak::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    REQUIRED(rewardHolder_);
}

void PopupRewardBreak::OnCloseClick() {
    MainMenuController::Instance()->pop->ForceUpdateRes();
    Close();
}

void PopupRewardBreak::IntiData(const List<Ref<Node>>& previews) {
    rewardHolder_->DestroyChildren();
    List<Ref<Node>> entries;
    // Copied now, because the previews are destroyed when the bench is cleared. At scale 0 the
    // copies stay unseen until their turn.
    for (const auto& preview : previews) {
        entries.emplace_back(Instantiate(*preview, rewardHolder_.Get()))->SetScale(0);
    }
    StartRoutine(CallVisualize(std::move(entries)));
}

Routine PopupRewardBreak::CallVisualize(List<Ref<Node>> entries) {
    for (const auto& entry : entries) {
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ShowReward);
        Tween::Scale(*entry, 1, kEntrySeconds).SetEase(Ease::OutBack);
        co_await Seconds(kBetweenEntries);
    }
}

}  // namespace game
