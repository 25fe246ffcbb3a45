#pragma once

#include <string>

#include "engine/core/data.h"
#include "engine/scene/asset.h"

// Animation clips as they are read from content (docs/content.md).
namespace engine {

// What a clip can change on a node.
namespace channel {
enum Index { kX, kY, kRotation, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha, kShow, kCount };
// Those below this are added to the rest pose, and the others, but for `kShow`, multiply it.
inline constexpr int kAdded = kScaleX;

constexpr unsigned Bit(int index) {
    return 1u << index;
}
}  // namespace channel

// One channel's value over time; it holds its first and last key.
struct KeyCurve {
    // Up to the next key the value is a cubic in the seconds since `time`.
    struct Key {
        float time;
        float value;
        float linear = 0;
        float square = 0;
        float cube = 0;
    };
    int channel;
    std::vector<Key> keys;

    float At(float time) const {
        const Key* key = keys.data();
        while (key != &keys.back() && key[1].time <= time) {
            ++key;
        }
        const float t = std::max(time - key->time, 0.f);
        return key->value + t * (key->linear + t * (key->square + t * key->cube));
    }
};

struct Clip {
    struct Track {
        // The bits of the curves' channels.
        unsigned channels = 0;
        std::vector<KeyCurve> curves;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    // In order of time.
    std::vector<Event> events;
    // One for each of the set's nodes; empty for those that this clip leaves alone.
    std::vector<Track> tracks;
};

struct ClipSet {
    List<std::string> nodeNames;
    List<Clip> clips;

    // Null when absent.
    const Clip* Find(std::string_view name) const;
};

// Unlike other assets, a set is not merged with its base key by key: a clip replaces its namesake whole.
template <class T>
Asset<T> MakeAsset(const Data& map);
template <>
Asset<ClipSet> MakeAsset<ClipSet>(const Data& map);

}  // namespace engine
