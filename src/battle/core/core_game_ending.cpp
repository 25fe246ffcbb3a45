// How a battle ends: the hero's death and its ways back, the victory, and leaving the scene.
#include "battle/core/game_eff.h"
#include "battle/waves/level_spawn_mng.h"
#include "battle_screens/popups/popup_revive.h"
#include "battle_screens/results/battle_mode.h"
#include "battle_screens/results/result_popups.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/physics.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"
#include "hero/character/player_character.h"
#include "home/main/bottom_bar.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"

namespace game {

namespace {

constexpr float kDeathDelay = 2;
constexpr float kVictoryDelay = 2;

// Loads the scene in silence, and starts the home music before `arrive`.
void LeaveBattle(const std::string& scene, Action arrive) {
    PopUpLoading::Instance()->LoadScence(scene, [arrive = std::move(arrive)] {
        SoundManager::Instance()->PlayMusicMainMenu(SoundManager::kHomeMusic);
        // After a mode that never changed the track, the request above is ignored and the music still silent.
        SoundManager::Instance()->PlayBackgroundMusic();
        arrive();
    });
    SoundManager::Instance()->PauseBackgroundMusic();
}

template <class Popup>
void ShowResult(const CoreGame& core) {
    // Whole hours are dropped.
    const int seconds = static_cast<int>(core.levelSpawnMng->timeUpdate);
    // 3725 seconds come out as 2 minutes and 5 seconds.
    PopupUI::Instance()
        ->Show<Popup>(ShowType::DissmissCurrent)
        ->SetData(seconds / 60 % 60, seconds % 60, core.countEmenyDead);
}

}  // namespace

void CoreGame::OnHeroDeath() {
    // The hero's own revival goes first and leaves the one revive offer of the battle unspent.
    if (PlayerCharacter->DoRevival()) return RaiseHero();

    GameEff::ShowEff<EffCharacterDead>(*PlayerCharacter);
    // Ends the frames of play, or `MyLoop` would find the hero's `isDestroy` still set and run
    // this handler again every frame.
    statusGame = TypeStatusGame::Gameover;
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Dead);
    // `actionUpdate` still runs after a game over, which `actionUpdateGame` does not, so the delay
    // can pass.
    actionUpdate.AddAfter(kDeathDelay, [this] { OfferRevive(); });
}

void CoreGame::OfferRevive() {
    // The order matters: the tutorial loses at once, without marking the offer as made. Elsewhere
    // the first death finds `adsRevie` false and gets the popup, and the next one loses.
    if (typeChallenge == TypeChallenge::Tutorial || std::exchange(adsRevie, true)) return Lose();
    const Ref<PopupRevive> popup = PopupUI::Instance()->Show<PopupRevive>(ShowType::DissmissCurrent);
    popup->actionYes.Set(this, [this] { Revive(); });
    popup->actionNo.Set(this, [this] { Lose(); });
}

void CoreGame::Revive() {
    PlayerCharacter->Revive();
    RaiseHero();
}

// Shared by the hero's own revival and the accepted offer. `isDestroy` has to be cleared before
// play goes on, or the next frame would take the hero for dead again.
void CoreGame::RaiseHero() {
    game::PlayerCharacter& hero = *PlayerCharacter;
    hero.isDead = false;
    hero.isDestroy = false;
    hero.PlayAnim(TypeAnim::Move);
    statusGame = TypeStatusGame::Play;
    DoPushAway();
}

void CoreGame::Lose() {
    if (!BeginSettlement()) return;
    SoundManager::Instance()->PlayAudioClip(AudioClipDefine::GameOver);
    ShowResult<PopupFail>(*this);
    SoundManager::Instance()->StopBackgroundMusic();
}

void CoreGame::WinGame() {
    statusGame = TypeStatusGame::WaitToCompleteGame;
    // Kept apart from the status because a pause overwrites that, and `ResumeGame` sets `Play`.
    // The flag stays, so a hero who falls after the victory does not set off the death handler.
    isWon_ = true;
    Log::Debug("Win Game");
    actionWinGame();
}

void CoreGame::Win() {
    actionUpdate.AddAfter(kVictoryDelay, [this] {
        // More than one delay can be started if the battle is won again, and the first to end
        // settles it.
        if (!BeginSettlement()) return;
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::WinGame);
        ShowResult<PopupVictory>(*this);
    });
}

// A result popup pays the run out, so a battle may show only one.
bool CoreGame::BeginSettlement() {
    // Set even when the battle is already settled. The answer is true for the first caller and
    // false for all later ones.
    statusGame = TypeStatusGame::Gameover;
    return !std::exchange(isSettled_, true);
}

void CoreGame::BackToHome() {
    statusGame = TypeStatusGame::Gameover;
    // The callback captures no `this`: it reads only the static `typeChallenge`, which outlives
    // the scene and its controller.
    LeaveBattle(kHomeScene, [] {
        using Page = BottomBarController::PageType;
        const bool wasChallenge = BattleMode::Of(typeChallenge).modeClass == ModeClass::Challenge;
        BottomBarController::page = wasChallenge ? Page::Challenge : Page::Main;
    });
}

void CoreGame::PlayAgain() {
    LeaveBattle(kBattleScene, [] {
        const auto hero = static_cast<TypeCharacter>(User::Instance()->mHeroes->mIdUsing);
        // `Instance()` is looked up after the load, so it is the new scene's controller. Chapter,
        // level and mode carry over in the statics, while the hero is the one now chosen in the
        // profile.
        Instance()->Intialize(chapterGame, levelGame, hero, typeChallenge);
    });
}

}  // namespace game
