/*
 * Maps named animations onto the layers of the underlying clip player. Starting and clearing a
 * track both go through Begin, clearing with a null clip, and the track queries read back what
 * that layer holds.
 */
#include "engine/anim/skeleton.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    OPTIONAL(timeScale);
}

void Skeleton::Awake() {
    // Its owner may have woken first, and chosen already.
    if (!start.empty() && RunCount() == 0) SetAnimation(0, start, true);
}

void Skeleton::Advance() {
    // Multiplies the frame's step for this skeleton alone, so 0 holds the pose.
    PlayFor(Time::Delta() * timeScale);
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    Begin(track, &ClipNamed(name), loop);
}

void Skeleton::ClearTrack(int track) {
    Begin(track, nullptr, false);
}

const std::string& Skeleton::Animation(int track) const {
    return ClipName(track);
}

int Skeleton::RunCount(int track) const {
    return LayerAt(track).runs;
}

float Skeleton::TrackTime(int track) const {
    return static_cast<float>(LayerAt(track).time);
}

bool Skeleton::HasAnimation(std::string_view name) const {
    // Without a set of clips the answer is false.
    return clips && clips->Find(name);
}

float Skeleton::Duration(std::string_view name) const {
    return ClipNamed(name).length;
}

}  // namespace engine
