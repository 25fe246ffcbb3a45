/*
 * Draws owned perks as slots with a frame, an icon and stars, in one row for actives and one for
 * passives. `PerkRows` picks the slot and fills it, and the slot's level then decides between the
 * normal frame with stars and the ultimate one. `Rebuild` takes levels from the model, while `Add`
 * and `Raise` count up the slot's own level.
 */
#include "battle_screens/perks/perk_slots.h"

#include "battle_screens/perks/gacha_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

namespace {

constexpr float kBlinkSeconds = 0.5f;

// Null when the row is full.
PerkSlot* FirstFree(const List<Ref<PerkSlot>>& slots) {
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot->filled; });
    return free == slots.end() ? nullptr : free->Get();
}

}  // namespace

REGISTER_COMPONENT(PerkStars);
REGISTER_COMPONENT(ActiveSlotUi);
REGISTER_COMPONENT(PassiveSlotUi);
REGISTER_COMPONENT(PauseSlotActive);
REGISTER_COMPONENT(PauseSlotPassive);
REGISTER_COMPONENT(PauseSlotReward);
REGISTER_COMPONENT(PerkRows);

void PerkStars::Describe(Fields& fields) {
    REQUIRED(lightingStars_);
}

void PerkStars::ShowLevel(int level) {
    for (int i = 0; i < lightingStars_.Count(); ++i) {
        // A star left blinking by `ShowNextLevel` has an endless tween, which would keep
        // overwriting the colour set here.
        Tween::KillAll(*lightingStars_[i]);
        lightingStars_[i]->color = i < level ? colors::kWhite : colors::kClear;
    }
}

void PerkStars::ShowNextLevel(int level) {
    ShowLevel(level);
    if (level >= lightingStars_.Count()) return;
    Tween::Tint(*lightingStars_[level], colors::kWhite, kBlinkSeconds).SetLoops(-1, Tween::Loop::Yoyo);
}

void PerkSlot::Describe(Fields& fields) {
    REQUIRED(bg_, icon_, empty_, normal_, ultimate_);
    OPTIONAL(stars_);
}

void PerkSlot::SetIcon(Sprite icon) {
    icon_->sprite = icon;
    icon_->SetActive(true);
}

void PerkSlot::LoadData(int shown, int lv) {
    if (IsLock) return;
    level = lv;
    ShowLevel(shown);
}

void PerkSlot::SetLevel(int shown) {
    if (IsLock) return;
    ++level;
    ShowLevel(shown);
}

void PassiveSlotUi::SetLevel() {
    if (level >= Perk::kFullStars) return;
    ++level;
    // `Add` sets `id` only after this call, so a new passive passes 0 here; `ShowLevel` just asks
    // whether the id is special, and 0 is not.
    ShowLevel(id);
}

void PerkSlot::ShowLevel(int shown) {
    // At level 5 a passive slot (top 5) gets the ultimate frame, while a pause slot (top 6) still
    // shows stars.
    const bool atTop = level >= topLevel_ || Perk::IsSpecial(shown);
    bg_->sprite = atTop ? ultimate_ : normal_;
    if (!stars_) return;
    stars_->SetActive(!atTop);
    stars_->ShowLevel(level);
}

void PerkSlot::RemoveSlot() {
    bg_->sprite = empty_;
    icon_->SetActive(false);
    if (stars_) stars_->SetActive(false);
    filled = false;
    id = 0;
    // `SetLevel` counts up from this, so a leftover level would carry over to the next perk.
    level = 0;
}

void ActiveSlotUi::LockSlot() {
    RemoveSlot();
    filled = true;
    IsLock = true;
}

void PauseSlot::Describe(Fields& fields) {
    PerkSlot::Describe(fields);
    REQUIRED(lockSpr_);
}

void PauseSlot::UpdateSlotVisual(int lv, Sprite icon) {
    SetIcon(icon);
    // Passes the slot's own `id`, so set that first, or a special card misses its ultimate frame.
    LoadData(id, lv);
    filled = true;
}

void PauseSlot::LockSlot() {
    RemoveSlot();
    SetIcon(lockSpr_);
    filled = true;
}

void PerkRows::Describe(Fields& fields) {
    REQUIRED(activeSlots_, passiveSlots_);
}

void PerkRows::Rebuild() {
    for (const auto& slot : activeSlots_) {
        slot->RemoveSlot();
    }
    for (const auto& slot : passiveSlots_) {
        slot->RemoveSlot();
    }
    const GachaController& model = *GachaController::Instance();
    for (const UnlockedPerk& perk : model.unlockedPerks) {
        // What finds no room is not shown.
        PerkSlot* slot = FirstFree(Row(model.IsActivePerk(perk.id)));
        if (!slot) continue;
        slot->filled = true;
        slot->SetIcon(model.GetPerkIconCur(perk.id));
        slot->LoadData(perk.id, perk.level);
        slot->id = perk.id;
    }
}

void PerkRows::Add(int perk, bool actives) {
    PerkSlot* slot = FirstFree(Row(actives));
    if (!slot) return;
    slot->filled = true;
    // The icon is for the model's level plus one: a perk not yet recorded there counts as 0 and
    // shows level 1, just as `SetLevel` raises the cleared slot from 0 to 1.
    slot->SetIcon(GachaController::Instance()->GetPerkIconNext(perk));
    slot->SetLevel(perk);
    slot->id = perk;
}

void PerkRows::Raise(int perk, bool actives) {
    const List<Ref<PerkSlot>>& row = Row(actives);
    const auto shown =
        std::ranges::find_if(row, [perk](const auto& slot) { return slot->filled && slot->id == perk; });
    if (shown != row.end()) (*shown)->SetLevel(perk);
}

}  // namespace game
