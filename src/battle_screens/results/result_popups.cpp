/*
 * Settles a finished battle and presents the outcome, for victory and defeat alike. Enabling the
 * popup starts the banner, the title and the routine that reveals the rows; SetData then pays out
 * through Settle and fills in time, kills and loot. The mode, chapter and level come from static
 * fields of CoreGame, which must still describe the battle just played. PopupFail extends the
 * virtual ShowSettlement and adds the restart.
 */
#include "battle_screens/results/result_popups.h"

#include "battle/core/core_game.h"
#include "battle_screens/results/battle_mode.h"
#include "battle_screens/results/popup_total_damage.h"
#include "battle_screens/results/settlement.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/text_utils.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/entrance_effects.h"
#include "framework/ui/menu.h"
#include "profile/progress/stamina.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr auto kBannerEntrance = "animation";
constexpr auto kBannerIdle = "idle";
constexpr float kUnrollDelay = 0.5f;
constexpr float kUnrollSeconds = 0.75f;
// How the first and the last row close the gaps of the rows that the survival mode leaves out.
constexpr Vec2 kFirstRowShift{0, -50};
constexpr Vec2 kLastRowShift{0, 25};

const BattleMode& PlayedMode() {
    return BattleMode::Of(CoreGame::typeChallenge);
}

void Shift(Node& row, Vec2 offset) {
    row.SetAnchoredPosition(row.AnchoredPosition() + offset);
}

}  // namespace

void PopupResult::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(btnHome, anim_, nameChapter_, timeTxt_, killedTxt_, loot_);
    REQUIRED(mFrameEnd_, enableDelays_, fadeList_, combatRows_);
    HANDLER(OnHomeClick);
    HANDLER(OpenTotalDamage);
}

void PopupResult::Awake() {
    anim_->onComplete.Add(this, [this](const std::string& animation) {
        // Only the entrance leads on to the idle loop; completions of other animations, the idle
        // one included, are ignored.
        if (animation != kBannerEntrance) return;
        anim_->ClearTrack(0);
        anim_->SetAnimation(1, kBannerIdle, true);
    });
    if (CoreGame::typeChallenge == TypeChallenge::Survior) ArrangeForSurvival();
}

void PopupResult::OnEnable() {
    anim_->SetAnimation(0, kBannerEntrance, false);
    InitTitle();
    StartRoutine(CallFx());
}

void PopupResult::InitTitle() {
    nameChapter_->text = PlayedMode().Title(CoreGame::chapterGame, CoreGame::levelGame);
}

// The rows must leave enableDelays_ as well as being hidden, or CallFx would switch them on again.
// The shifts come after the removal so that front and back are rows still shown; at least one must
// remain. Shift adds to the current position, so a second run would move them further.
void PopupResult::ArrangeForSurvival() {
    for (const auto& row : combatRows_) {
        row->SetActive(false);
        enableDelays_.Remove(row);
    }
    Shift(*enableDelays_.front(), kFirstRowShift);
    Shift(*enableDelays_.back(), kLastRowShift);
}

Routine PopupResult::CallFx() {
    fadeList_->SetEnabled(false);
    mFrameEnd_->fillAmount = 0;
    for (const auto& row : enableDelays_) {
        row->SetActive(false);
    }
    co_await Seconds(kUnrollDelay);
    Tween::Value(*this, 0, 1, kUnrollSeconds, [this](float share) { mFrameEnd_->fillAmount = share; });
    // Waits as long as the tween runs, so the rows appear once the frame is full, about 0.5 + 0.75
    // = 1.25 seconds after the start.
    co_await Seconds(kUnrollSeconds);
    fadeList_->SetEnabled(true);
    for (const auto& row : enableDelays_) {
        row->SetActive(true);
    }
}

void PopupResult::SetData(int minu, int sec, int killed) {
    const CoreGame& core = *CoreGame::Instance();
    // Settle grants the loot and counts the kills, so a second call would pay again. The time goes
    // in as seconds: 2 minutes and 5 seconds give 125.
    ShowSettlement(Settle({.mode = CoreGame::typeChallenge,
                           .chapter = CoreGame::chapterGame,
                           .level = CoreGame::levelGame,
                           .isWon = isWon_,
                           .seconds = minu * 60 + sec,
                           .killed = killed,
                           .killedBosses = core.countEmenyDeadBoss,
                           .collected = core.resourceGame}));
    timeTxt_->text =
        fmt::format("{}: <size=48>{}'{}s</size>", TextUtils::InLanguage("Thời gian", "Time"), minu, sec);
    killedTxt_->text = std::to_string(killed);
}

void PopupResult::ShowSettlement(const Settlement& settlement) {
    loot_->InitItemReward(settlement.loot, /*haveX=*/isWon_);
}

void PopupResult::OnHomeClick() {
    CoreGame::Instance()->BackToHome();
}

void PopupResult::OpenTotalDamage() {
    PopupUI::Instance()->Show<PopupTotalDamage>(ShowType::NotHide);
}

REGISTER_COMPONENT(PopupVictory);
REGISTER_COMPONENT(PopupFail);

void PopupFail::Describe(Fields& fields) {
    PopupResult::Describe(fields);
    REQUIRED(staminaTxt_, newRecord_);
    HANDLER(OnRestartClick);
}

void PopupFail::ShowSettlement(const Settlement& settlement) {
    PopupResult::ShowSettlement(settlement);
    staminaTxt_->text = std::to_string(PlayedMode().StaminaCost());
    // Of the mode classes, only the campaign sets this flag while settling.
    newRecord_->SetActive(settlement.isNewRecord);
}

void PopupFail::OnRestartClick() {
    Stamina& stamina = *User::Instance()->mStamina;
    const BattleMode& mode = PlayedMode();
    // Too little stamina gets a toast. UsingStamina is what takes the price, and if it refuses,
    // nothing is logged and the battle does not restart.
    if (stamina.mCurrStamina < mode.StaminaCost())
        return DialogToast::Ins->ShowToast(TextUtils::STAMINA_NOTENOUGH);
    if (!stamina.UsingStamina(mode.StaminaCost())) return;
    mode.LogStart(CoreGame::chapterGame, CoreGame::levelGame);
    CoreGame::Instance()->PlayAgain();
}

}  // namespace game
