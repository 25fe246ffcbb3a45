/*
 * Plays clips through voices that each source keeps and counts down by frames, whether or not
 * anything is heard. Play and PlayOneShot add voices through Begin, and StopIf ends them early.
 * While a source is enabled it stands in a shared list, through which AdvanceAudio drops voices of
 * a replaced clip, refreshes volumes and removes those that are over.
 */
#include "engine/audio/audio.h"

#include "engine/audio/output.h"
#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Not null for whoever holds a voice's id.
AudioOutput* Output() {
    // Null without a device. A voice gets an id only from an output, which is why a nonzero id is
    // enough to call it unchecked.
    return Engine::GetHost().audio;
}

}  // namespace

struct AudioClip::Sound {
    std::string path;
    // Empty when the build has not rendered it.
    std::string file;
    float length;
};

AudioClip AudioClip::Load(std::string_view path) {
    // Each path is loaded once and its Sound shared, so clips of one path compare equal by
    // pointer. A path that was not found leaves an empty entry and is looked for again next time.
    AudioClip& clip = Service<std::map<std::string, AudioClip>>()[std::string(path)];
    if (clip) return clip;

    const bool isTune = !Content::Locate(path, ".abc").empty();
    if (!isTune && Content::Locate(path, ".sox").empty()) return {};
    const std::string file = RenderedSoundFile(path, isTune ? ".ogg" : ".wav");
    const auto length = SoundFileLength(file);
    if (!length) Log::Warning("{} stays silent: the build has not rendered it", path);
    // An unrendered sound is still a valid clip, but with no file and a length of 0.
    clip.sound_ = std::make_shared<Sound>(Sound{std::string(path), length ? file : "", length.value_or(0)});
    return clip;
}

AudioClip::operator bool() const {
    return sound_ != nullptr;
}

const std::string& AudioClip::Path() const {
    static const std::string none;
    return sound_ ? sound_->path : none;
}

float AudioClip::Length() const {
    return sound_ ? sound_->length : 0;
}

void LoadValue(AudioClip& value, const Data& data, const LoadContext&) {
    value = AudioClip::Load(data.Text());
    if (!value) data.Fail("no sound " + data.Text());
}

struct AudioSources {
    List<AudioSource*> running;

    void Advance() const {
        for (AudioSource* source : running) {
            source->Advance();
        }
    }
};

void frame::AdvanceAudio() {
    Service<AudioSources>().Advance();
}

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    OPTIONAL(clip, volume, loop);
}

void AudioSource::OnEnable() {
    Service<AudioSources>().running.push_back(this);
}

void AudioSource::OnDisable() {
    // Stops before leaving the list, since nothing would advance the voices afterwards.
    Stop();
    Service<AudioSources>().running.Remove(this);
}

template <class Test>
void AudioSource::StopIf(Test test) {
    // The output is told first, as the voice's id is lost with the entry.
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!test(voice)) return false;
        if (voice.id) Output()->Stop(voice.id);
        return true;
    });
}

void AudioSource::Play() {
    // One-shots play on. The main voice is stopped for a restart, but kept when it is merely
    // paused and its clip is still the same.
    StopIf([this](const Voice& voice) { return !voice.isShot && (!paused_ || IsReplaced(voice)); });
    SetPaused(false);
    // True for an empty list as well. A main voice that survived the line above is being resumed,
    // so no second one begins.
    if (std::ranges::all_of(voices_, &Voice::isShot)) Begin({clip, false, loop, 1, clip.Length()});
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

void AudioSource::Stop() {
    StopIf([](const Voice&) { return true; });
    // No voice is left to resume, so the flag alone is reset.
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ &&
           std::ranges::any_of(voices_, [this](const Voice& voice) { return !IsReplaced(voice); });
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    // The pause belongs to the whole source, so a one-shot also resumes a paused main voice.
    SetPaused(false);
    Begin({shot, true, false, volumeScale, shot.Length()});
}

void AudioSource::Begin(Voice voice) {
    // A neighbour's creation hook may ask before this source's own enable hook has run.
    if (!voice.clip || !IsEnabled() || !node->IsActiveInHierarchy()) return;
    const std::string& file = voice.clip.sound_->file;
    // With no output, file or free channel the id stays 0, and the voice is kept all the same so
    // that IsPlaying answers alike.
    if (Output() && !file.empty()) voice.id = Output()->Start(file, VolumeOf(voice), voice.loops);
    voices_.push_back(std::move(voice));
}

void AudioSource::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    for (const Voice& voice : voices_) {
        if (voice.id) Output()->SetPaused(voice.id, paused);
    }
}

void AudioSource::Advance() {
    StopIf([this](const Voice& voice) { return IsReplaced(voice); });
    for (Voice& voice : voices_) {
        // Counts the fixed step, not the scaled one, as sound does not follow the time scale. A
        // looping voice does not run down.
        if (!paused_ && !voice.loops) voice.secondsLeft -= Time::kStep;
        if (voice.id) Output()->SetVolume(voice.id, VolumeOf(voice));
    }
    // The device lags a little behind the frames, so a voice that is over is left to ring out.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.loops && voice.secondsLeft <= 0; });
}

}  // namespace engine
