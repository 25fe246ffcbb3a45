#pragma once

#include <memory>
#include <string>

namespace engine {

// What makes sounds heard; the host supplies it. The game never learns anything from it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Plays a rendered file and answers a name for that voice, or 0 when there is no room for it.
    virtual int Start(const std::string& file, float volume, bool loop) = 0;
    // These three ignore a voice that has ended.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void Stop(int voice) = 0;
    // Holds every voice, also those started meanwhile.
    virtual void SetSuspended(bool suspended) = 0;
};

// The machine's sound device, or null when it has none.
std::unique_ptr<AudioOutput> MakeSpeakers();

}  // namespace engine
