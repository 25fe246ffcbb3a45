#pragma once

#include <unordered_map>

#include "engine/audio/audio.h"
#include "framework/audio/audio_clip_define.h"
#include "framework/core/singleton.h"

namespace game {

// Plays the music and the sound effects. Its switches and volumes live in the preferences.
//
//     SoundManager::Instance()->PlayAudioClip(AudioClipDefine::LevelUp);
class SoundManager : public SingletonBindAlive<SoundManager> {
public:
    // What an effect does while the shared source is busy: play over it, cut it, play on a copy of it, give
    // up, or play on a source of its own small pool.
    enum class PlaySoundType { None, Override, Duplicate, Single, PoolSound };

    // The tracks of `PlayMusicMainMenu`. A mini-boss has none: what is playing goes on.
    enum Track { kHomeMusic, kWaveMusic, kMiniBossMusic, kBossMusic, kIntroMusic };

    void Describe(Fields& fields) override;
    void Start() override;

    // Switches: 1 is on, 0 is off. Those of the music start or pause it at once.
    int SoundEffectEnable() const;
    int BackgroundMusicEnable() const;
    int BackgroundMusicHomeEnable() const;
    int BackgroundMusicInGameEnable() const;
    void SetSoundEffectEnable(int value);
    void SetBackgroundMusicEnable(int value);
    void SetBackgroundMusicHomeEnable(int value);
    void SetBackgroundMusicInGameEnable(int value);
    // What the switches of the settings and of the pause do.
    void ToggleSoundEffect() { SetSoundEffectEnable(!SoundEffectEnable()); }
    void ToggleBackgroundMusic() { SetBackgroundMusicEnable(!BackgroundMusicEnable()); }

    // Volumes, 0..1.
    float BackgroundVolume() const;
    float SoundEffectVolume() const;
    void SetBackgroundVolume(float volume);
    void SetSoundEffectVolume(float volume);
    // What the two sources are given at the start. Setting one sets its volume above, too.
    float volumeMusic() const;
    float volumeSound() const;
    void SetVolumnMusic(float music);
    void SetVolumeSound(float sound);

    // Asking for the current track again changes nothing, even while it is paused.
    void PlayMusicMainMenu(int index);
    // A fade of 0 seconds is none.
    void PlayBackgroundMusic(bool resume = false, float fadeSeconds = 0);
    // The same under the switches of home and of the battle.
    void PlayBackgroundHomeMusic(bool resume = false, float fadeSeconds = 0);
    void PlayBackgroundInGameMusic(bool resume = false, float fadeSeconds = 0);
    void PauseBackgroundMusic(float fadeSeconds = 0);
    void StopBackgroundMusic(float fadeSeconds = 0);
    void ResumeBackgroundMusic();
    void FadeInBackgroundMusic(float seconds, Action done = {});
    void FadeOutBackgroundMusic(float seconds, Action done = {});
    // Plays `mBGStartGame` once and then `mBGGamePlay`.
    void PlayMusicBgrStartGame();
    // A further looping source beside the music.
    Ref<AudioSource> Loop(AudioClip clip);
    void StopLoop(const Ref<AudioSource>& source);

    // By a key of `AudioClipDefine`; any other plays nothing.
    void PlayAudioClip(std::string_view nameClip);
    void PlaySoundEffect(AudioClip audio, PlaySoundType playSoundType);
    void PlayClickEffect();
    void PlaySoundExp() { PlayAudioClip(AudioClipDefine::Exp); }
    void PlaySoundHitPerk() { PlayAudioClip(AudioClipDefine::HitPerk); }
    void PlaySoundElectrix() { PlayAudioClip(AudioClipDefine::Electric); }
    void PlaySoundExplosion() { PlayAudioClip(AudioClipDefine::Explosion); }
    // Makes the sources of the four pooled effects: hit, experience, electric, explosion.
    void InitPool();
    void PauseEffectMusic();
    // With `fadein` the volume is left for the caller to raise.
    void UnPauseEffectMusic(bool resume, bool fadein);

    void FadeInSound(const Ref<AudioSource>& audio, float toVolume, float seconds, Action done = {});
    void FadeOutSound(const Ref<AudioSource>& audio, float seconds, Action done = {});

private:
    using Sources = List<Ref<AudioSource>>;
    struct Effect {
        AudioClip clip;
        PlaySoundType mode;
        Sources pool;
    };

    void OnAwake() override;
    void SetupVolume();
    void ApplyVolume();
    void SwitchMusic(const char* key, int value);
    void StartMusic(bool resume, float fadeSeconds);
    void ChangeTrack(AudioClip clip);
    void EndMusic(float fadeSeconds, void (AudioSource::*end)());
    Routine Fade(Ref<AudioSource> audio, float from, float to, float seconds, Action done);
    AudioSource& IdleDuplicate();

    Ref<AudioSource> backgroundMusic_;
    Ref<AudioSource> soundEffect_;
    AudioClip clickEffect_;
    AudioClip mBG1_, mBG2_, mBG3_, mBG4_, mBGStartGame_, mBGGamePlay_;

    std::unordered_map<std::string_view, Effect> effects_;
    Sources duplicates_;
    Sources loopAudios_;
    int currBg_ = -1;
    bool backgroundPausing_ = false;
};

// Makes the button on its node click. The shared buttons have it; drop it where the code plays a sound.
class ClickSound : public Component {
public:
    void Awake() override;
};

}  // namespace game
