#pragma once

#include "engine/anim/clip_player.h"

namespace engine {

// Plays named animations on the nodes below it, usually a `Cutout`'s parts, on the battlefield or in the UI.
// Track 1 plays over track 0, where `start`, when given, loops from the creation on. An unknown animation
// throws.
class Skeleton : public ClipPlayer {
public:
    float timeScale = 1;

    // With the animation's and the event's name.
    Callbacks<const std::string&, const std::string&> onEvent;
    // With the animation's name, at its end and at the end of every loop. A replaced one never completes.
    Callbacks<const std::string&> onComplete;

    void Describe(Fields& fields) override;
    void Awake() override;

    // Begins anew, even when that animation is playing. One that does not loop holds its last pose.
    void SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    // Empty when the track plays nothing.
    const std::string& Animation(int track = 0) const;
    // Rises with every `SetAnimation` on the track: tells a replaced run from the one that was started.
    int RunCount(int track = 0) const;
    // Seconds since the track's animation began.
    float TrackTime(int track = 0) const;
    bool HasAnimation(std::string_view name) const;
    float Duration(std::string_view name) const;

    // The node's tint.
    Color Tint() const { return node->tint; }
    void SetTint(Color tint) { node->tint = tint; }

private:
    void Advance() override;
    void OnClipEvent(const std::string& clip, const std::string& event) override { onEvent(clip, event); }
    void OnClipEnd(const std::string& clip) override { onComplete(clip); }
};

}  // namespace engine
