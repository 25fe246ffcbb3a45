#include "battle_screens/perks/perk_slots.h"

#include "battle_screens/perks/gacha_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr float kBlinkSeconds = 0.5f;

void FillRow(const List<Ref<PerkSlot>>& slots, bool actives) {
    const GachaController& model = *GachaController::Instance();
    List<UnlockedPerk> perks = model.unlockedPerks;
    perks.RemoveIf([&](const UnlockedPerk& perk) { return model.IsActivePerk(perk.id) != actives; });
    for (int i = 0; i < slots.Count(); ++i) {
        if (i < perks.Count()) {
            slots[i]->LoadData(model.GetPerkIconCur(perks[i].id), perks[i].level);
        } else {
            slots[i]->RemoveSlot();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(PerkStars);
REGISTER_COMPONENT(ActiveSlotUi);
REGISTER_COMPONENT(PassiveSlotUi);
REGISTER_COMPONENT(PauseSlotPassive);
REGISTER_COMPONENT(PerkRows);

void PerkStars::Describe(Fields& fields) {
    REQUIRED(lightingStars_);
}

void PerkStars::ShowLevel(int level) {
    for (int i = 0; i < lightingStars_.Count(); ++i) {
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

void PerkSlot::LoadData(Sprite icon, int level) {
    const bool atTop = level >= topLevel_;
    bg_->sprite = atTop ? ultimate_ : normal_;
    icon_->sprite = icon;
    icon_->SetActive(true);
    if (!stars_) return;
    stars_->SetActive(!atTop);
    stars_->ShowLevel(level);
}

void PerkSlot::RemoveSlot() {
    bg_->sprite = empty_;
    icon_->SetActive(false);
    if (stars_) stars_->SetActive(false);
}

void PerkRows::Describe(Fields& fields) {
    REQUIRED(activeSlots_, passiveSlots_);
}

void PerkRows::Rebuild() {
    FillRow(activeSlots_, true);
    FillRow(passiveSlots_, false);
}

}  // namespace game
