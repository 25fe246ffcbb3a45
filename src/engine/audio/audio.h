#pragma once

#include <string>

#include "engine/core/data.h"
#include "engine/scene/node.h"

namespace engine {

struct LoadContext;

// A tune or an effect, named by the path of its source under content/. The default is none.
class AudioClip {
public:
    // None when there is no such sound.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const;
    bool operator==(const AudioClip&) const = default;
    const std::string& Path() const;
    // Seconds; known without an audio device.
    float Length() const;
};

void LoadValue(AudioClip& value, const Data& data, const LoadContext& context);

// Plays a clip. Its state follows the frames, so it behaves alike with and without an audio device.
// Disabling it stops it.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    void Describe(Fields& fields) override;

    // From the beginning, or from where it was paused.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    // Plays over whatever the source is playing.
    void PlayOneShot(AudioClip shot, float volumeScale = 1);
};

}  // namespace engine
