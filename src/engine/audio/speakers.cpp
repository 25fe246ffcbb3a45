/*
 * Plays voices through SDL_mixer, with effects on numbered channels and one looping tune on the
 * music channel. Start picks a channel and records a fresh voice name there; the other calls look
 * the channel up by that name. Pausing a voice and suspending everything are kept apart and joined
 * in ApplyPause. The finished mix passes through the limiter in a post-mix hook.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <utility>

#include "engine/audio/limiter.h"
#include "engine/audio/output.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// More copies of one effect add only noise, and would leave no channel for the others.
constexpr int kMaxCopies = 5;

int MixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// A looping tune is streamed on the mixer's music channel, which effects never use. The mix is in floats, so
// it keeps its peaks for the limiter.
class Speakers final : public AudioOutput {
public:
    // The device must be open already. The mixer keeps the limiter's address, so this object must
    // stay where it is.
    Speakers() {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, &limiter_);
    }
    // The order matters: the hook goes first, as the audio thread uses the limiter through it, and
    // the channels halt before their chunks are freed. The device closes before its subsystem
    // quits.
    ~Speakers() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_FreeMusic(tune_);
        for (const auto& [file, chunk] : chunks_) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Start(const std::string& file, float volume, bool loop) override {
        // One tune streams at a time. A second looping tune meanwhile takes an effect channel and
        // is loaded whole.
        const bool streams = loop && file.ends_with(".ogg") && !tune_;
        const int channel = streams ? StartTune(file, volume) : StartEffect(file, volume, loop);
        if (channel < 0) return 0;
        // Names count up from 1, leaving 0 for no voice. Overwriting the entry makes the name of
        // the channel's previous voice unknown, so late calls for it do nothing.
        channels_[channel] = {++lastVoice_};
        // A voice started during a suspension is held from here on, and one on a reused channel is
        // released.
        ApplyPause(channel);
        return lastVoice_;
    }

    void SetVolume(int voice, float volume) override {
        const int channel = ChannelOf(voice);
        if (channel == kMusic) {
            Mix_VolumeMusic(MixerVolume(volume));
        } else if (channel >= 0) {
            Mix_Volume(channel, MixerVolume(volume));
        }
    }

    void SetPaused(int voice, bool paused) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        channels_[channel].paused = paused;
        ApplyPause(channel);
    }

    void Stop(int voice) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        channels_[channel] = {};
        if (channel == kMusic) {
            // Freeing the music also halts it, and the null pointer lets the next looping tune
            // stream.
            Mix_FreeMusic(std::exchange(tune_, nullptr));
        } else {
            Mix_HaltChannel(channel);
        }
    }

    void SetSuspended(bool suspended) override {
        suspended_ = suspended;
        // Runs up to and including kMusic, the extra entry after the effect channels.
        for (int channel = 0; channel <= kMusic; ++channel) {
            ApplyPause(channel);
        }
    }

private:
    static constexpr int kMusic = kChannels;

    struct Channel {
        int voice = 0;
        bool paused = false;
    };

    // The mixer calls this on its audio thread. The count is in bytes: 8192 are 2048 floats, or
    // 1024 stereo frames.
    static void Limit(void* limiter, Uint8* bytes, int count) {
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    }

    // Expects a name that Start gave out, as unused channels carry 0 themselves.
    int ChannelOf(int voice) const {
        for (int channel = 0; channel <= kMusic; ++channel) {
            if (channels_[channel].voice == voice) return channel;
        }
        return -1;
    }

    void ApplyPause(int channel) const {
        // Lifting the suspension leaves a voice paused if it was paused by itself.
        const bool held = suspended_ || channels_[channel].paused;
        if (channel == kMusic) {
            held ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            held ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    // These two answer the channel, or -1.
    int StartTune(const std::string& file, float volume) {
        // After a failed load this stays null, so the music channel remains free for the next
        // tune.
        tune_ = Mix_LoadMUS(file.c_str());
        if (!tune_) {
            Log::Warning("Cannot play {}: {}", file, Mix_GetError());
            return -1;
        }
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(tune_, -1);
        return kMusic;
    }

    int StartEffect(const std::string& file, float volume, bool loop) {
        Mix_Chunk* chunk = Chunk(file);
        int idle = -1;
        int copies = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            // A paused channel still counts as playing, so its voice is not overwritten.
            if (!Mix_Playing(channel)) {
                idle = channel;
            } else if (Mix_GetChunk(channel) == chunk) {
                ++copies;
            }
        }
        if (!chunk || idle < 0 || copies >= kMaxCopies) return -1;
        Mix_Volume(idle, MixerVolume(volume));
        // Here -1 repeats for ever and 0 plays once. The mixer also answers -1 when it fails,
        // which Start turns into 0.
        return Mix_PlayChannel(idle, chunk, loop ? -1 : 0);
    }

    Mix_Chunk* Chunk(const std::string& file) {
        // A failed load stays in the map as null, so the file is neither tried nor warned about
        // again.
        const auto [entry, isNew] = chunks_.try_emplace(file);
        if (isNew) {
            entry->second = Mix_LoadWAV(file.c_str());
            if (!entry->second) Log::Warning("Cannot play {}: {}", file, Mix_GetError());
        }
        return entry->second;
    }

    std::array<Channel, kChannels + 1> channels_;
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* tune_ = nullptr;
    Limiter limiter_;
    int lastVoice_ = 0;
    bool suspended_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSpeakers() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so SDL converts for the device and the limiter can
    // count on stereo floats.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<Speakers>();
    }
    Log::Info("No audio device, so no sound: {}", SDL_GetError());
    // Undoes the start of the subsystem; after a success the destructor does that.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
