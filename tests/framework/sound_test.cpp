/*
 * Plays effects and music through the running game's sound manager and looks at the audio sources
 * underneath it. The fixture starts the game and keeps the music source apart, so that effects can
 * be counted by the other sources that are busy. The music tests follow one source through
 * pausing, switching off, changing track and fading.
 */
#include "engine/io/content.h"
#include "framework/audio/sound_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

struct Sound : GameTest {
    Sound() {
        Do("pref SaveTutorial FinishTutorial\nstart\nwait 1");
        sound = SoundManager::Instance();
        music = sound->node->Find("backgroundMusic")->Get<AudioSource>();
    }

    int BusyEffectSources() const {
        return std::ranges::count_if(sound->node->GetAllInChildren<AudioSource>(), [&](const auto& source) {
            return source != music && source->IsPlaying();
        });
    }

    // Stops the music as well, which is harmless here because the count leaves it out.
    void Silence() const {
        for (const auto& source : sound->node->GetAllInChildren<AudioSource>()) {
            source->Stop();
        }
    }

    Ref<SoundManager> sound;
    Ref<AudioSource> music;
};

TEST_F(Sound, EveryEffectPlaysByItsNameUnlessEffectsAreOff) {
    // The number serves both as the setting and as the expected count of busy sources.
    for (const int enabled : {1, 0}) {
        sound->SetSoundEffectEnable(enabled);
        for (const std::string& path : Content::Paths("Sound/Effects", ".sox")) {
            Silence();
            sound->PlayAudioClip(Split(path, "/").back());
            EXPECT_EQ(BusyEffectSources(), enabled) << path;
        }
    }
}

TEST_F(Sound, AnEffectsModeDecidesHowManySourcesABurstTakes) {
    // Eight plays in a row are made for each key. LevelUp gets a source for every one, WinGame and
    // Dead keep to one, and the others stop at a limit in between. Keys are case-sensitive: exp
    // sounds, but EXP is unknown and takes none.
    const std::pair<const char*, int> cases[] = {
        {"exp", 5},     {"HitPerk", 2}, {"Electric", 5}, {"Explosion", 3},
        {"WinGame", 1}, {"Dead", 1},    {"LevelUp", 8},  {"EXP", 0},
    };
    for (const auto& [key, sources] : cases) {
        Silence();
        for (int i = 0; i < 8; ++i) {
            sound->PlayAudioClip(key);
        }
        EXPECT_EQ(BusyEffectSources(), sources) << key;
    }
}

TEST_F(Sound, OnlyAnotherTrackRestartsPausedMusic) {
    EXPECT_TRUE(music->IsPlaying());
    sound->PauseBackgroundMusic();
    // Asking for the home track while it is paused must not resume it.
    sound->PlayMusicMainMenu(SoundManager::kHomeMusic);
    EXPECT_FALSE(music->IsPlaying());

    sound->PlayMusicMainMenu(SoundManager::kWaveMusic);
    sound->PlayMusicMainMenu(SoundManager::kMiniBossMusic);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 1);
    // The mini boss request leaves the wave clip in place.
    EXPECT_EQ(music->clip.Path(), "Sound/Music/Waves");
}

TEST_F(Sound, MusicThatIsSwitchedOffComesBackWithTheLatestTrack) {
    sound->SetBackgroundMusicEnable(0);
    sound->PlayMusicMainMenu(SoundManager::kBossMusic);
    EXPECT_FALSE(music->IsPlaying());
    sound->SetBackgroundMusicEnable(1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->clip.Path(), "Sound/Music/Boss");
}

TEST_F(Sound, AFadeReachesSilenceBeforeItStopsTheMusic) {
    sound->StopBackgroundMusic(1);
    driver.Wait(0.5f);
    // Halfway through a fade of 1 s the volume is about half; the tolerance allows for the length
    // of a frame.
    EXPECT_NEAR(music->volume, 0.5f, 0.04f);
    EXPECT_TRUE(music->IsPlaying());
    // This brings the total to 1.1 s, just past the end of the fade.
    driver.Wait(0.6f);
    EXPECT_EQ(music->volume, 0);
    EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
}  // namespace game
