/*
 * Reads sets of animation clips from content into the form that the player samples. `MakeAsset`
 * adds the clips of the innermost base first, so that later ones replace earlier namesakes, and
 * each track becomes a list of curves whose polynomials are worked out in advance. All clips of a
 * set share `nodeNames`: the track at index i of a clip moves the node named at index i. Input
 * that breaks a rule fails at the entry in question.
 */
#include "engine/anim/clip.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using namespace channel;
using Keys = std::vector<KeyCurve::Key>;

enum class Blend { Smooth, Linear, Step };

// Maps a name in content to a run of channels, `last` included. A single `scale` thus feeds both
// kScaleX and kScaleY.
struct Property {
    std::string_view name;
    int first;
    int last;
};
constexpr Property kProperties[] = {
    {"x", kX, kX},
    {"y", kY, kY},
    {"rot", kRotation, kRotation},
    {"sx", kScaleX, kScaleX},
    {"sy", kScaleY, kScaleY},
    {"scale", kScaleX, kScaleY},
    {"tint", kRed, kAlpha},
    {"alpha", kAlpha, kAlpha},
    {"show", kShow, kShow},
};

template <class T>
T Read(const Data& data) {
    T value{};
    LoadValue(value, data, LoadContext{});
    return value;
}

Blend ReadBlend(const Data& ease) {
    if (ease.IsNull() || ease.Text() == "smooth") return Blend::Smooth;
    if (ease.Text() == "linear") return Blend::Linear;
    if (ease.Text() == "step") return Blend::Step;
    ease.Fail("ease is smooth, linear or step");
}

float ReadKeyValue(const Data& data, const Property& property, int index) {
    if (property.first != kRed) return Read<float>(data);
    const auto color = Read<Color>(data);
    // Only `tint` starts at kRed, so `index` is one of its four channels: kBlue, two after kRed,
    // picks `color.b`.
    return std::array{color.r, color.g, color.b, color.a}[index - kRed];
}

// A lone value becomes one key at 0, a map gives time and value, and a list is spread evenly over
// the clip: three entries in 1 second lie at 0, 0.5 and 1.
Keys ReadKeys(const Data& data, const Property& property, int index, float length) {
    if (data.IsScalar()) return {{0, ReadKeyValue(data, property, index)}};
    if (data.Count() == 0) data.Fail(data.Key() + " has no keys");
    // Keys laid over those of a base come in any order.
    std::map<float, float> values;
    for (int i = 0; i < data.Count(); ++i) {
        const Data& key = data.Items()[i];
        const std::optional<float> time =
            data.IsMap() ? ParseFloat(key.Key()) : length * i / std::max(data.Count() - 1, 1);
        if (!time || !(*time >= 0)) key.Fail(key.Key() + " is no time");
        values[*time] = ReadKeyValue(key, property, index);
    }
    Keys keys;
    // Sorted, and with no time twice, so that `Connect` never divides by a gap of 0; of two equal
    // times the later entry has won.
    for (const auto& [time, value] : values) {
        keys.push_back({time, value});
    }
    return keys;
}

void Connect(Keys& keys, Blend blend) {
    if (blend == Blend::Step) return;
    const auto rise = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // Level at the ends and wherever the curve turns, so that it never overshoots a key.
    const auto slope = [&](size_t i) {
        if (i == 0 || i + 1 == keys.size() || rise(i - 1) * rise(i) <= 0) return 0.f;
        // The harmonic mean leans to the flatter side: rises of 1 and 3 give 1.5.
        return 2 * rise(i - 1) * rise(i) / (rise(i - 1) + rise(i));
    };
    // The last key keeps its zero coefficients, so the value holds after it.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        keys[i].linear = blend == Blend::Linear ? rise(i) : slope(i);
        if (blend == Blend::Linear) continue;
        const float span = keys[i + 1].time - keys[i].time;
        // A cubic that meets both keys with the slopes chosen above. From 0 to 1 in one second,
        // level at both ends, square is 3 and cube is -2, which gives 0.5 halfway.
        keys[i].square = (3 * rise(i) - 2 * slope(i) - slope(i + 1)) / span;
        keys[i].cube = (slope(i) + slope(i + 1) - 2 * rise(i)) / (span * span);
    }
}

Clip::Track ReadTrack(const Data& data, float length) {
    if (!data.IsMap()) data.Fail("expected a map of channels");
    const Blend blend = ReadBlend(data["ease"]);
    Clip::Track track;
    for (const Data& entry : data.Items()) {
        if (entry.Key() == "ease" || entry.IsNull()) continue;
        const auto* property = std::ranges::find(kProperties, entry.Key(), &Property::name);
        if (property == std::end(kProperties)) entry.Fail("a track has no channel " + entry.Key());
        for (int index = property->first; index <= property->last; ++index) {
            Keys keys = ReadKeys(entry, *property, index, length);
            const bool opaqueTint = property->first == kRed && index == kAlpha &&
                                    std::ranges::all_of(keys, [](const auto& key) { return key.value == 1; });
            // A tint that stays opaque claims no alpha, which is then left to whatever else sets
            // it.
            if (opaqueTint) continue;
            Connect(keys, index == kShow ? Blend::Step : blend);
            track.channels |= Bit(index);
            track.curves.push_back({index, std::move(keys)});
        }
    }
    return track;
}

void ReadEvents(Clip& clip, const Data& data) {
    if (!data.IsList()) data.Fail("expected a list of events");
    for (const Data& event : data.Items()) {
        if (!event.IsList() || event.Count() != 2) event.Fail("an event is [time, name]");
        const auto time = Read<float>(event[0]);
        if (time < 0 || time > clip.length) event.Fail("event " + event[1].Text() + " lies outside its clip");
        clip.events.push_back({time, event[1].Text()});
    }
    // The player steps through events by index and needs them in order; those at the same time
    // keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
}

void ReadTracks(Clip& clip, const Data& data, List<std::string>& nodeNames) {
    if (!data.IsMap()) data.Fail("expected a map of tracks");
    for (const Data& track : data.Items()) {
        if (track.IsNull()) continue;
        if (!nodeNames.Contains(track.Key())) nodeNames.push_back(track.Key());
        // Makes room for a name just added. Clips read earlier stay shorter until `MakeAsset`
        // evens them out.
        clip.tracks.resize(nodeNames.size());
        clip.tracks[nodeNames.IndexOf(track.Key())] = ReadTrack(track, clip.length);
    }
}

void AddClip(ClipSet& set, const Data& data) {
    if (data.IsNull()) return;
    Clip clip;
    clip.name = data.Key();
    // Needed first, because event checks and evenly spread keys depend on it. The test below also
    // turns away NaN.
    clip.length = data["length"].Float();
    if (!(clip.length > 0)) data.Fail("clip " + clip.name + " needs a length above 0");
    for (const Data& entry : data.Items()) {
        if (entry.Key() == "length" || entry.IsNull()) continue;
        if (entry.Key() == "loop") {
            clip.loop = Read<bool>(entry);
        } else if (entry.Key() == "events") {
            ReadEvents(clip, entry);
        } else if (entry.Key() == "tracks") {
            ReadTracks(clip, entry, set.nodeNames);
        } else {
            entry.Fail("a clip has no field " + entry.Key());
        }
    }
    set.clips.RemoveIf([&](const Clip& other) { return other.name == clip.name; });
    set.clips.push_back(std::move(clip));
}

void AddClips(ClipSet& set, const Data& data) {
    if (data.Has("base")) AddClips(set, Content::Yaml(data["base"].Text()));
    for (const Data& clip : data["clips"].Items()) {
        AddClip(set, clip);
    }
    // A template may list its clips without the `clips` key around them.
    for (const Data& entry : data.Items()) {
        if (entry.Key() != "clips" && entry.Key() != "base") AddClip(set, entry);
    }
}

}  // namespace

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

template <>
Asset<ClipSet> MakeAsset<ClipSet>(const Data& map) {
    // This also fails for a base that is missing or builds on itself.
    if (!Content::WithBase(map).IsMap()) map.Fail("expected a map of clips");
    const auto set = std::make_shared<ClipSet>();
    AddClips(*set, map);
    // `Sample` indexes the tracks by node without a check: a clip read when two names were known
    // needs a third, empty track once another clip adds a name.
    for (Clip& clip : set->clips) {
        clip.tracks.resize(set->nodeNames.size());
    }
    return Asset<ClipSet>(set);
}

}  // namespace engine
