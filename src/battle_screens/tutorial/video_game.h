#pragma once

#include "framework/core/singleton.h"

namespace game {

// The start scene's screen: plays the intro film (content/Intro), and leads on to the consent, the first
// battle or home.
class VideoGame : public SingletonX<VideoGame> {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void PlayVideo();
    // Both buttons: Skip while the film runs, and Play after it.
    void Play();

private:
    // Its clip cuts from shot to shot; the clip's events are sound effects.
    Ref<Skeleton> video_;
    Ref<Button> btnPlay_;
    Ref<Button> btnSkip_;

    bool isPlaying_ = false;
};

}  // namespace game
