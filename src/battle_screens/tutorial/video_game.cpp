/*
 * Starts the intro film with its sounds and music, watches the film's clock, and sends the player
 * onward when a button is pressed. PlayVideo swaps Play for Skip and raises isPlaying_; Update
 * swaps them back once the film has run its length. The same Play method serves both buttons.
 */
#include "battle_screens/tutorial/video_game.h"

#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/native/my_app.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"

namespace game {

namespace {

constexpr float kFilmSeconds = 37.5f;

}  // namespace

REGISTER_COMPONENT(VideoGame);

void VideoGame::Describe(Fields& fields) {
    REQUIRED(video_, btnPlay_, btnSkip_);
    HANDLER(Play);
}

void VideoGame::PlayVideo() {
    video_->SetActive(true);
    btnPlay_->SetActive(false);
    btnSkip_->SetActive(true);
    video_->onEvent.Set(
        [](const std::string&, const std::string& sound) { SoundManager::Instance()->PlayAudioClip(sound); });
    video_->SetAnimation(0, "film", false);
    SoundManager::Instance()->PlayMusicMainMenu(SoundManager::kIntroMusic);
    isPlaying_ = true;
}

void VideoGame::Update() {
    // Clearing the flag below makes this end-of-film swap happen once per showing, though the
    // track time may stay past the limit.
    if (!isPlaying_ || video_->TrackTime() < kFilmSeconds) return;
    isPlaying_ = false;
    btnPlay_->SetActive(true);
    btnSkip_->SetActive(false);
    SoundManager::Instance()->PlayMusicMainMenu(SoundManager::kHomeMusic);
}

void VideoGame::Play() {
    SetActive(false);
    SoundManager::Instance()->PlayMusicMainMenu(SoundManager::kHomeMusic);
    // A finished tutorial outranks the policy flag, so such a player goes home even while isPolicy
    // is false.
    if (TutorialCtrl::DoneTutorial()) {
        PopUpLoading::Instance()->LoadScence(kHomeScene);
    } else if (!MyApp::Instance()->isPolicy) {
        PopupUI::Instance()->Show<PopUpPolicy>(ShowType::NotHide);
    } else {
        PopUpPolicy::StartTutorialBattle();
    }
}

}  // namespace game
