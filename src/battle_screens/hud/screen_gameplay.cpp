/*
 * Prepares the HUD for a hero and runs its two temporary displays, the warning banner and the boss
 * bar. `Intialize` publishes the panel through `uiGamePlay` and hides both. `OpenWaring` and
 * `OpenBarBoss` show theirs at once and leave a handler in `actionUpdateUI` to hide it later, so
 * emptying those callbacks in between would leave the display on.
 */
#include "battle_screens/hud/screen_gameplay.h"

#include "battle/core/core_game.h"
#include "battle/core/ui_process.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"
#include "framework/battle_support/preb_mananger.h"
#include "hero/character/base_character.h"

namespace game {

namespace {

constexpr float kWarningSeconds = 3;

}  // namespace

REGISTER_COMPONENT(ScreenGameplay);

void ScreenGameplay::Describe(Fields& fields) {
    Panel::Describe(fields);
    REQUIRED(txtTime, txtLevel, txtKill, txtGold, txtHealth, imgLoadingExp, imgLoadingWave, UIProcess);
    REQUIRED(btnPause, btnUnltimate, imgFillUnltimate, txtCoolDownTime, imgSkill0_, imgSkill1_);
    REQUIRED(transWaring_, txtWaring_, transBossBar_, imgHealthBoss_);
    HANDLER(OnPause);
}

void ScreenGameplay::Intialize(TypeCharacter hero) {
    uiGamePlay = this;
    transWaring_->SetActive(false);
    transBossBar_->SetActive(false);
    LoadSkill(hero);
    if (CoreGame::typeChallenge == TypeChallenge::Survior) btnUnltimate->SetActive(false);
}

void ScreenGameplay::LoadSkill(TypeCharacter hero) {
    imgSkill0_->sprite = PrebMananger::GetImageSkill0(hero);
    imgSkill1_->sprite = PrebMananger::GetImageSkill1(hero);
}

void ScreenGameplay::AddActionUnltimate(Action action) {
    btnUnltimate->onClick.Add(std::move(action));
}

void ScreenGameplay::OpenWaring(const std::string& text) {
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::WaringBoss);
    txtWaring_->text = text;
    transWaring_->SetActive(true);
    actionUpdateUI.AddAfter(this, kWarningSeconds, [this] { transWaring_->SetActive(false); });
}

void ScreenGameplay::OpenBarBoss(BaseCharacter& boss) {
    transBossBar_->SetActive(true);
    // The handler outlives this call, so it captures a `Ref` instead of the parameter and tests it
    // for null in each run.
    actionUpdateUI.AddUntil(this, [this, boss = UseRef<BaseCharacter>(&boss)] {
        // Read before the bar is drawn, so a boss that has just died still gets its last fill. The
        // same value hides the bar and is returned to end the handler.
        const bool gone = !boss || boss->isDead;
        if (boss) imgHealthBoss_->fillAmount = boss->hpCurr / boss->GetHpMax();
        if (gone) transBossBar_->SetActive(false);
        return gone;
    });
}

void ScreenGameplay::OnPause() {
    // Resuming from that pause would start a battle that has ended.
    const Ref<CoreGame> core = CoreGame::Instance();
    if (core->statusGame != TypeStatusGame::Gameover) core->PauseGame();
}

}  // namespace game
