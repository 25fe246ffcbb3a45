/*
 * Runs one music source and one shared effect source, and makes further sources where sounds must
 * overlap. OnAwake loads a clip for each row of the effect table; Start then applies the stored
 * volumes, starts the home track and fills the pools. The play methods for music check a switch
 * and then call StartMusic, and both starting and ending pass through the Fade routine, even at 0
 * seconds. Effects go by key from PlayAudioClip either to a pooled source or to PlaySoundEffect,
 * which picks the source by mode.
 */
#include "framework/audio/sound_manager.h"

#include "engine/anim/tween.h"
#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"

namespace game {

namespace {

// These strings are the keys of the saved settings. Changing one abandons the stored value, and
// that switch or volume is back at 1.
constexpr auto kEffectsOn = "SoundEffectEnable1";
constexpr auto kMusicOn = "BackgroundMusicEnable1";
constexpr auto kHomeMusicOn = "BackgroundMusicHomeEnable1";
constexpr auto kInGameMusicOn = "BackgroundMusicInGameEnable1";
constexpr auto kMusicVolume = "BackgroundMusicVolume";
constexpr auto kEffectVolume = "SoundEffectVolume";
// What the two sources are given at the start.
constexpr auto kMusicSourceVolume = "VolumeMusic";
constexpr auto kEffectSourceVolume = "VolumeSound";

struct EffectRule {
    const char* key;
    SoundManager::PlaySoundType mode;
    // For a pooled effect: how many may sound at once.
    int voices = 0;
};

using enum SoundManager::PlaySoundType;

// A constant without a row here has no clip loaded and stays silent. A PoolSound row needs at
// least 1 voice, or its pool has no source to play on.
constexpr EffectRule kEffects[] = {
    {AudioClipDefine::ButtonClick, None},
    {AudioClipDefine::ButtonClick1, None},
    {AudioClipDefine::Gacha, None},
    {AudioClipDefine::EquipGear, None},
    {AudioClipDefine::UnEquipGear, None},
    {AudioClipDefine::GameOver, None},
    {AudioClipDefine::Reward, None},
    {AudioClipDefine::ShowPopup, None},
    {AudioClipDefine::ShowPopupSmall, None},
    {AudioClipDefine::StoneFromSky, None},
    {AudioClipDefine::Dead, None},
    {AudioClipDefine::OpenBox, None},
    {AudioClipDefine::ShowReward, None},
    {AudioClipDefine::LvUpGear, None},
    {AudioClipDefine::Slash, Duplicate},
    {AudioClipDefine::Ninja, Duplicate},
    {AudioClipDefine::ThrowSmt, Duplicate},
    {AudioClipDefine::LevelUp, Duplicate},
    {AudioClipDefine::ElectrixHammer, Duplicate},
    {AudioClipDefine::WaringBoss, Duplicate},
    {AudioClipDefine::HitWeapon, Duplicate},
    {AudioClipDefine::Shoot, Duplicate},
    {AudioClipDefine::Gold, Duplicate},
    {AudioClipDefine::Diamond, Duplicate},
    {AudioClipDefine::WinGame, Single},
    {AudioClipDefine::Health, Single},
    {AudioClipDefine::HitPerk, PoolSound, 2},
    {AudioClipDefine::Exp, PoolSound, 5},
    {AudioClipDefine::Electric, PoolSound, 5},
    {AudioClipDefine::Explosion, PoolSound, 3},
};

// Gives null when every source is busy or the list is empty; the callers then drop the sound or
// make another source.
AudioSource* FirstIdle(const List<Ref<AudioSource>>& sources) {
    const auto idle = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
    return idle == sources.end() ? nullptr : idle->Get();
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Fields& fields) {
    REQUIRED(backgroundMusic_, soundEffect_, mBG1_, mBG2_, mBG3_);
    // The click sound may stay unset because PlaySoundEffect ignores an unset clip.
    OPTIONAL(clickEffect_, mBG4_, mBGStartGame_, mBGGamePlay_);
    HANDLER(PlayClickEffect);
}

void SoundManager::OnAwake() {
    for (const auto& [key, mode, voices] : kEffects) {
        // The map's keys are views of string literals, which last as long as the program. The pool
        // stays empty until InitPool.
        effects_.emplace(key, Effect{AudioClip::Load(fmt::format("Sound/Effects/{}", key)), mode, {}});
    }
}

void SoundManager::InitPool() {
    for (const auto& [key, mode, voices] : kEffects) {
        // Needs OnAwake to have run, since at() throws for a key that is not there.
        Effect& effect = effects_.at(key);
        // Counting starts from what the pool already holds, so a second call adds nothing: for Exp
        // the first makes 5 sources and the next begins at 5 and ends. Rows with 0 voices are
        // passed over.
        for (int i = effect.pool.Count(); i < voices; ++i) {
            effect.pool.push_back(Node::Create(key, node)->Add<AudioSource>());
            effect.pool.back()->clip = effect.clip;
        }
    }
}

void SoundManager::Start() {
    // Comes before the music, so that a first run has its volumes stored before a track starts.
    SetupVolume();
    PlayMusicMainMenu(kHomeMusic);
    InitPool();
}

int SoundManager::SoundEffectEnable() const {
    return Prefs::GetInt(kEffectsOn, 1);
}

int SoundManager::BackgroundMusicEnable() const {
    return Prefs::GetInt(kMusicOn, 1);
}

int SoundManager::BackgroundMusicHomeEnable() const {
    return Prefs::GetInt(kHomeMusicOn, 1);
}

int SoundManager::BackgroundMusicInGameEnable() const {
    return Prefs::GetInt(kInGameMusicOn, 1);
}

void SoundManager::SetSoundEffectEnable(int value) {
    Prefs::SetInt(kEffectsOn, value);
}

void SoundManager::SetBackgroundMusicEnable(int value) {
    SwitchMusic(kMusicOn, value);
}

void SoundManager::SetBackgroundMusicHomeEnable(int value) {
    SwitchMusic(kHomeMusicOn, value);
}

void SoundManager::SetBackgroundMusicInGameEnable(int value) {
    SwitchMusic(kInGameMusicOn, value);
}

void SoundManager::SwitchMusic(const char* key, int value) {
    // An absent key counts as 1, so setting 1 on a first run neither writes nor starts anything.
    if (Prefs::GetInt(key, 1) == value) return;
    Prefs::SetInt(key, value);
    if (value == 1) {
        StartMusic(false, 0);
    } else {
        PauseBackgroundMusic();
    }
}

float SoundManager::BackgroundVolume() const {
    return Prefs::GetFloat(kMusicVolume, 1);
}

float SoundManager::SoundEffectVolume() const {
    return Prefs::GetFloat(kEffectVolume, 1);
}

void SoundManager::SetBackgroundVolume(float volume) {
    backgroundMusic_->volume = Clamp01(volume);
    // Reads the volume back from the source to store the clamped value: 1.4 is saved as 1.
    Prefs::SetFloat(kMusicVolume, backgroundMusic_->volume);
}

void SoundManager::SetSoundEffectVolume(float volume) {
    soundEffect_->volume = Clamp01(volume);
    Prefs::SetFloat(kEffectVolume, soundEffect_->volume);
}

float SoundManager::volumeMusic() const {
    return Prefs::GetFloat(kMusicSourceVolume);
}

float SoundManager::volumeSound() const {
    return Prefs::GetFloat(kEffectSourceVolume);
}

void SoundManager::SetVolumnMusic(float music) {
    SetBackgroundVolume(music);
    Prefs::SetFloat(kMusicSourceVolume, music);
    ApplyVolume();
}

void SoundManager::SetVolumeSound(float sound) {
    SetSoundEffectVolume(sound);
    Prefs::SetFloat(kEffectSourceVolume, sound);
    ApplyVolume();
}

void SoundManager::SetupVolume() {
    // The absence of this one key marks a first run, and the other two volumes are then set to 1
    // as well, whatever they held.
    if (!Prefs::Has(kMusicSourceVolume)) {
        for (const char* key : {kEffectVolume, kMusicVolume, kMusicSourceVolume}) {
            Prefs::SetFloat(key, 1);
        }
        Prefs::Save();
    }
    // Tested on its own, so preferences that hold only the music key still gain this one.
    if (!Prefs::Has(kEffectSourceVolume)) {
        Prefs::SetFloat(kEffectSourceVolume, 1);
        Prefs::Save();
    }
    ApplyVolume();
}

void SoundManager::ApplyVolume() {
    backgroundMusic_->volume = volumeMusic();
    soundEffect_->volume = volumeSound();
}

void SoundManager::PlayMusicMainMenu(int index) {
    // The exchange stores the new index and yields the old one. As currBg_ starts at -1, the first
    // request for track 0 gets through.
    if (std::exchange(currBg_, index) == index) return;
    switch (index) {
        case kHomeMusic: return ChangeTrack(mBG1_);
        case kWaveMusic: return ChangeTrack(mBG2_);
        case kBossMusic: return ChangeTrack(mBG3_);
        case kIntroMusic: return ChangeTrack(mBG4_);
        // The mini-boss lands here, as does an unknown index: the clip stays and is started only
        // if silent. The index is remembered all the same, so going from wave (1) to mini-boss (2)
        // and back to 1 starts the wave track afresh.
        default: return PlayBackgroundMusic();
    }
}

void SoundManager::ChangeTrack(AudioClip clip) {
    // Without this, StartMusic would find the source playing and return before starting the new
    // clip. The clip is set even while the music is switched off, so switching it on later plays
    // the latest track.
    backgroundMusic_->Stop();
    backgroundMusic_->clip = clip;
    PlayBackgroundMusic();
}

void SoundManager::PlayBackgroundMusic(bool resume, float fadeSeconds) {
    if (BackgroundMusicEnable()) StartMusic(resume, fadeSeconds);
}

void SoundManager::PlayBackgroundHomeMusic(bool resume, float fadeSeconds) {
    if (BackgroundMusicHomeEnable()) StartMusic(resume, fadeSeconds);
}

void SoundManager::PlayBackgroundInGameMusic(bool resume, float fadeSeconds) {
    if (BackgroundMusicInGameEnable()) StartMusic(resume, fadeSeconds);
}

void SoundManager::StartMusic(bool resume, float fadeSeconds) {
    if (backgroundMusic_->IsPlaying()) return;
    backgroundPausing_ = false;
    resume ? backgroundMusic_->UnPause() : backgroundMusic_->Play();
    // Needed even at 0 seconds: an earlier fade-out left the source at volume 0, and this brings
    // it back to the stored volume.
    FadeInBackgroundMusic(fadeSeconds);
}

void SoundManager::FadeInBackgroundMusic(float seconds, Action done) {
    FadeInSound(backgroundMusic_, BackgroundVolume(), seconds, std::move(done));
}

void SoundManager::FadeOutBackgroundMusic(float seconds, Action done) {
    FadeOutSound(backgroundMusic_, seconds, std::move(done));
}

void SoundManager::PauseBackgroundMusic(float fadeSeconds) {
    // Only music that was sounding is marked, so pausing silent music gives ResumeBackgroundMusic
    // nothing to start.
    if (backgroundMusic_->IsPlaying()) backgroundPausing_ = true;
    EndMusic(fadeSeconds, &AudioSource::Pause);
}

void SoundManager::StopBackgroundMusic(float fadeSeconds) {
    EndMusic(fadeSeconds, &AudioSource::Stop);
}

void SoundManager::EndMusic(float fadeSeconds, void (AudioSource::*end)()) {
    if (!backgroundMusic_->IsPlaying()) return;
    // Pause or Stop waits for the end of the fade, since calling it now would cut the sound off at
    // once.
    FadeOutBackgroundMusic(fadeSeconds, [this, end] { std::invoke(end, *backgroundMusic_); });
}

void SoundManager::ResumeBackgroundMusic() {
    if (backgroundPausing_) StartMusic(true, 0);
}

void SoundManager::PlayMusicBgrStartGame() {
    ChangeTrack(mBGStartGame_);
    // The wait is the first clip's length in unscaled time, so slowing or freezing the game does
    // not hold up the second track.
    Tween::DelayedCall(*this, mBGStartGame_.Length(), [this] { ChangeTrack(mBGGamePlay_); }).Unscaled();
}

Ref<AudioSource> SoundManager::Loop(AudioClip clip) {
    // The copy brings along the settings of the music source, so its volume and clip are replaced
    // before it plays. The caller keeps the result to hand it to StopLoop.
    const Ref<AudioSource> source = Instantiate(*backgroundMusic_, node);
    source->volume = BackgroundVolume();
    source->clip = clip;
    source->Play();
    loopAudios_.push_back(source);
    return source;
}

void SoundManager::StopLoop(const Ref<AudioSource>& source) {
    if (!source) return;
    source->Stop();
    loopAudios_.Remove(source);
    source->node->Destroy();
}

void SoundManager::PlayAudioClip(std::string_view nameClip) {
    const auto found = effects_.find(nameClip);
    if (found == effects_.end() || !SoundEffectEnable()) return;
    const Effect& effect = found->second;
    if (effect.mode != PoolSound) {
        PlaySoundEffect(effect.clip, effect.mode);
    } else if (AudioSource* idle = FirstIdle(effect.pool)) {
        // With all voices busy the request is dropped: a sixth Exp is not heard while five still
        // sound. The clip is the one InitPool put on the source.
        idle->Play();
    }
}

void SoundManager::PlaySoundEffect(AudioClip audio, PlaySoundType playSoundType) {
    if (!audio || !SoundEffectEnable()) return;
    // The mode counts only while the shared source is busy; otherwise the effect simply plays
    // there. A PoolSound passed in directly matches none of the tests below and plays over the
    // current sound, like None.
    const PlaySoundType mode = soundEffect_->IsPlaying() ? playSoundType : None;
    if (mode == Single) return;
    if (mode == Override) soundEffect_->Stop();
    AudioSource& source = mode == Duplicate ? IdleDuplicate() : *soundEffect_;
    source.PlayOneShot(audio, SoundEffectVolume());
}

AudioSource& SoundManager::IdleDuplicate() {
    if (AudioSource* idle = FirstIdle(duplicates_)) return *idle;
    // Reached only when all earlier copies are busy. The new one stays in the list and is used
    // again once it falls silent.
    return *duplicates_.emplace_back(Instantiate(*soundEffect_, node));
}

void SoundManager::PlayClickEffect() {
    PlaySoundEffect(clickEffect_, Override);
}

void SoundManager::PauseEffectMusic() {
    // Touches the shared source alone; pooled sources and duplicates play on.
    if (SoundEffectEnable() && soundEffect_->IsPlaying()) soundEffect_->Pause();
}

void SoundManager::UnPauseEffectMusic(bool resume, bool fadein) {
    if (!SoundEffectEnable() || soundEffect_->IsPlaying()) return;
    resume ? soundEffect_->UnPause() : soundEffect_->Play();
    if (!fadein) soundEffect_->volume = SoundEffectVolume();
}

void SoundManager::FadeInSound(const Ref<AudioSource>& audio, float toVolume, float seconds, Action done) {
    StartRoutine(Fade(audio, 0, toVolume, seconds, std::move(done)));
}

void SoundManager::FadeOutSound(const Ref<AudioSource>& audio, float seconds, Action done) {
    StartRoutine(Fade(audio, audio ? audio->volume : 0, 0, seconds, std::move(done)));
}

// Takes its arguments by value because the coroutine outlives the call that starts it, and
// references could dangle.
Routine SoundManager::Fade(Ref<AudioSource> audio, float from, float to, float seconds, Action done) {
    // The source is tested again after each frame, as it may have been destroyed meanwhile. With 0
    // seconds the loop is skipped, which also avoids a division by zero. From 0 to 0.8 over 2
    // seconds, the volume is 0.2 once 0.5 seconds have passed.
    for (float elapsed = 0; audio && elapsed < seconds;) {
        elapsed += Time::Delta();
        audio->volume = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
    if (!audio) {
        Log::Warning("[SoundManager] Fade Sound Fall! Null audio ");
        co_return;
    }
    // The last step may run past the end, so the exact target is set here, before the callback. If
    // the source is gone, the callback never runs.
    audio->volume = to;
    if (done) done();
}

REGISTER_COMPONENT(ClickSound);

void ClickSound::Awake() {
    // The manager is looked up at the click, so it need not exist yet when this node awakes. The
    // node must carry a Button.
    node->Get<Button>()->onClick.Add(
        this, [] { SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ButtonClick1); });
}

}  // namespace game
