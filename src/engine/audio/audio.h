#pragma once

#include <memory>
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

private:
    friend class AudioSource;
    struct Sound;

    std::shared_ptr<const Sound> sound_;
};

void LoadValue(AudioClip& value, const Data& data, const LoadContext& context);

// Plays a clip. Its state follows the frames, so it behaves alike with and without an audio device.
// Disabling it stops it, and giving it another clip stops the one before.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // From the beginning, or from where it was paused.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // True while a one-shot sounds, too.
    bool IsPlaying() const;
    // Plays over whatever the source is playing.
    void PlayOneShot(AudioClip shot, float volumeScale = 1);

private:
    friend struct AudioSources;

    struct Voice {
        AudioClip clip;
        bool isShot;
        bool loops;
        float volumeScale;
        float secondsLeft;
        // The output's name for it; 0 when it is not heard.
        int id = 0;
    };

    void Begin(Voice voice);
    void Advance();
    void SetPaused(bool paused);
    template <class Test>
    void StopIf(Test test);
    bool IsReplaced(const Voice& voice) const { return !voice.isShot && voice.clip != clip; }
    float VolumeOf(const Voice& voice) const { return Clamp01(volume * voice.volumeScale); }

    std::vector<Voice> voices_;
    bool paused_ = false;
};

}  // namespace engine
