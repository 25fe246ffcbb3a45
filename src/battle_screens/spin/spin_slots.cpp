/*
 * Draws a prize in two places, on a turning reel and as a line of the list. Both take their
 * background from PrizeFrames. A reel runs two routines at once: SpinningFx loops without end, and
 * StopSpinning waits, ends that loop through spinning_ and lands the prize.
 */
#include "battle_screens/spin/spin_slots.h"

#include "battle_screens/perks/gacha_controller.h"
#include "battle_screens/perks/perk_slots.h"
#include "engine/anim/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kSettleSeconds = 0.5f;

bool IsGold(const CardGetInfo& prize) {
    return prize.id == Perk::kGold;
}

// Gold is ruled out first, because its level holds an amount, which must not be compared with a
// perk's top level.
bool IsMaxed(const CardGetInfo& prize) {
    return !IsGold(prize) && prize.level == GachaController::Instance()->MaxLevel(prize.id);
}

std::string AmountOf(const CardGetInfo& prize) {
    return fmt::format("x{}", prize.level);
}

}  // namespace

REGISTER_COMPONENT(LuckySpinSlot);
REGISTER_COMPONENT(LuckySlotElement);

void PrizeFrames::Describe(Fields& fields) {
    REQUIRED(active, passive, ultimate, gold);
}

// The order decides: a perk at its top level gets the ultimate frame, be it active or passive.
Sprite PrizeFrames::For(const CardGetInfo& prize) const {
    if (IsGold(prize)) return gold;
    if (IsMaxed(prize)) return ultimate;
    return GachaController::Instance()->IsActivePerk(prize.id) ? active : passive;
}

void LuckySpinSlot::Describe(Fields& fields) {
    REQUIRED(bg_, icon_, cCount_, frames_, desfaultSpr_, rd_, topPos_, botPos_, timeMove_);
}

void LuckySpinSlot::ClearData() {
    bg_->sprite = frames_->gold;
    icon_->sprite = desfaultSpr_;
    cCount_->text.clear();
}

void LuckySpinSlot::Spin(const CardGetInfo& prize, float seconds) {
    spinning_ = StartRoutine(SpinningFx());
    StartRoutine(StopSpinning(prize, seconds));
}

Routine LuckySpinSlot::SpinningFx() {
    while (true) {
        icon_->sprite = Random::Pick(rd_);
        Tween::KillAll(*icon_->node);
        Tween::LocalMoveY(*icon_->node, botPos_, timeMove_).From(topPos_).SetEase(Ease::Linear);
        co_await Seconds(timeMove_);
    }
}

// Takes the prize by value, since the routine runs on after Spin has returned and a reference
// might not last that long.
Routine LuckySpinSlot::StopSpinning(CardGetInfo prize, float delay) {
    co_await RealSeconds(delay);
    // The loop must end first, or it would put a random icon over the prize. Its last fall may
    // still be under way, so that tween is killed too before the landing starts.
    spinning_.Stop();
    bg_->sprite = frames_->For(prize);
    icon_->sprite = GachaController::Instance()->GetPerkIconCur(prize.id);
    Tween::KillAll(*icon_->node);
    Tween::LocalMoveY(*icon_->node, 0, kSettleSeconds).From(topPos_).SetEase(Ease::OutBack);
    co_await Seconds(kSettleSeconds);
    if (IsGold(prize)) cCount_->text = AmountOf(prize);
}

void LuckySlotElement::Describe(Fields& fields) {
    REQUIRED(bg_, icon_, stars_, namePerk_, aboutPerk_, frames_);
}

void LuckySlotElement::UpdateSlotVisual(const CardGetInfo& prize) {
    const GachaController& model = *GachaController::Instance();
    bg_->sprite = frames_->For(prize);
    // One perk can win twice in a spin, say at levels 3 and 4, so icon and text follow the card's
    // own level.
    icon_->sprite = model.GetPerkIconWithLevel(prize.id, prize.level);
    namePerk_->text = model.GetPerkName(prize.id);
    aboutPerk_->text = IsGold(prize) ? AmountOf(prize) : model.GetPerkInfo(prize.id, prize.level);
    stars_->SetActive(!IsGold(prize) && !IsMaxed(prize));
    stars_->ShowLevel(prize.level);
}

}  // namespace game
