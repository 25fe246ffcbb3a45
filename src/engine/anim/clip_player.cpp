/*
 * Plays clips on two layers and writes the result to the nodes that they name. `AdvanceAnimation`
 * lets each running player advance; `PlayFor` then moves the layers on, reports events and ends,
 * and last poses the nodes. Bindings stand in the order of the playing set's `nodeNames`, as do
 * the tracks of its clips. But for `kShow`, poses are relative: a channel's rest value is read
 * before its first write, a bit in `held` marks it as taken, and later writes start from that rest
 * value, so nothing adds up from frame to frame.
 */
#include "engine/anim/clip_player.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using namespace channel;

// Positions and angles glide into a new clip. Sizes, colours and switches change at once: effects rely on it.
constexpr float kFadeSeconds = 0.08f;
// Thirty frames make half a second, whatever the rounding.
constexpr double kTimeSlack = 1e-5;
// Between searches for nodes that are absent; usually they never come.
constexpr int kSearchFrames = 30;

// The pose that changes nothing: 0 for channels that are added, 1 for those that multiply. Writing
// it puts rest values back.
constexpr std::array<float, kCount> kAtRest{0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
constexpr unsigned kPosition = Bit(kX) | Bit(kY);
constexpr unsigned kScale = Bit(kScaleX) | Bit(kScaleY);
constexpr unsigned kTint = Bit(kRed) | Bit(kGreen) | Bit(kBlue) | Bit(kAlpha);
constexpr unsigned kFaded = kPosition | Bit(kRotation);

std::array<float, kCount> PoseOf(const Node& node) {
    const Vec2 at = node.AnchoredPosition();
    return {at.x,        at.y,        node.LocalRotation(), node.Scale().x, node.Scale().y,
            node.tint.r, node.tint.g, node.tint.b,          node.tint.a,    node.IsActive() ? 1.f : 0.f};
}

}  // namespace

void ClipPlayer::Describe(Fields& fields) {
    // A plain text, but checked against the clips.
    static constexpr Fields::Type kStart{[](void* self, const Data& data, const LoadContext& context) {
                                             auto& player = *static_cast<ClipPlayer*>(self);
                                             LoadValue(player.start, data, context);
                                             player.Expect(data);
                                         },
                                         [](void* to, const void* from, const Copier&) {
                                             static_cast<ClipPlayer*>(to)->start =
                                                 static_cast<const ClipPlayer*>(from)->start;
                                         },
                                         [](void*, Node&) { return false; }};
    REQUIRED(clips);
    fields.slots.push_back({"start", this, &kStart, false});
}

void ClipPlayer::Expect(const Data& name) const {
    if (!name.Text().empty() && !clips->Find(name.Text())) name.Fail("no animation " + name.Text());
}

void ClipPlayer::OnDisable() {
    // Switched off by itself, it holds its pose. Hidden, it lets go: the game may place the nodes anew.
    if (node->IsActiveInHierarchy()) return;
    for (Binding& binding : bindings_) {
        if (binding.node) Write(*binding.node, binding, kAtRest, binding.held);
        // `Write` leaves the switch alone, so `kShow` stays held: its rest value is then not read
        // anew from a node that the clip has hidden, and a later pose can still put it back.
        binding.held &= Bit(kShow);
    }
    fadeLeft_ = 0;
    posed_ = false;
}

const Clip& ClipPlayer::ClipNamed(std::string_view name) const {
    const Clip* clip = clips ? clips->Find(name) : nullptr;
    if (!clip) throw std::invalid_argument(fmt::format("{} has no animation \"{}\"", node->Path(), name));
    return *clip;
}

const ClipPlayer::Layer& ClipPlayer::LayerAt(int index) const {
    if (index < 0 || index >= std::ssize(layers_)) ThrowOutOfRange(index, std::ssize(layers_));
    return layers_[index];
}

const std::string& ClipPlayer::ClipName(int index) const {
    static const std::string none;
    return LayerAt(index).clip ? LayerAt(index).clip->name : none;
}

void ClipPlayer::Begin(int index, const Clip* clip, bool loop, float seconds) {
    // A copy, since a new set empties the layers below before `runs` and `clip` are used again.
    const Layer before = LayerAt(index);
    // Another set has other names and clips. The old bindings must put their nodes back before
    // they are dropped, and the layers must forget clips that may go with the old `playing_`.
    if (clip && (!playing_ || &*playing_ != &*clips)) {
        for (Binding& binding : bindings_) {
            if (binding.node) Write(*binding.node, binding, kAtRest, binding.held);
        }
        for (Layer& layer : layers_) {
            layer.clip = nullptr;
        }
        playing_ = clips;
        bindings_.assign(clips->nodeNames.size(), {});
        outside_ = false;
    }
    // The fade starts from the offsets last written. Starting the same clip again jumps without
    // one.
    if (posed_ && clip != before.clip) {
        fadeLeft_ = kFadeSeconds;
        for (Binding& binding : bindings_) {
            binding.fadeFrom = binding.offsets;
        }
    }
    Layer& layer = layers_[index];
    // `runs` lets `AdvanceLayer` notice that a listener began the same clip again, which the
    // pointer alone would not show.
    layer = {.clip = clip, .time = seconds, .runs = before.runs + (clip ? 1 : 0), .loop = loop};
    if (!clip) return;
    framesToSearch_ = 0;
    // Started at 2.5 seconds, a loop of 1 second has 2 laps behind it and skips the events before
    // 0.5; one at exactly 0.5 is still reported.
    if (loop) layer.laps = static_cast<int>(seconds / clip->length);
    const float intoLap = seconds - layer.laps * clip->length;
    while (layer.nextEvent < std::ssize(clip->events) && clip->events[layer.nextEvent].time < intoLap) {
        ++layer.nextEvent;
    }
}

void ClipPlayer::PlayFor(float seconds) {
    if (seconds > 0) {
        fadeLeft_ -= seconds;
        for (Layer& layer : layers_) {
            if (layer.clip && IsRunning()) AdvanceLayer(layer, seconds);
        }
    }
    if (IsRunning()) ApplyPose();
}

void ClipPlayer::AdvanceLayer(Layer& layer, float seconds) {
    const Clip& clip = *layer.clip;
    const int run = layer.runs;
    layer.time += seconds;
    // A listener may replace the clip or hide the node, so each turn reports one thing and looks again.
    while (layer.clip == &clip && layer.runs == run && !layer.finished && IsRunning()) {
        // The laps are taken off at each turn: 1.2 seconds into a loop of 0.5, two ends are
        // reported and 0.2 seconds remain.
        const double intoLap = layer.time + kTimeSlack - layer.laps * double{clip.length};
        if (layer.nextEvent < std::ssize(clip.events) && clip.events[layer.nextEvent].time <= intoLap) {
            // The listener may begin a clip of another set, which replaces `playing_`; this copy
            // keeps `clip` and `event` valid until the call returns.
            const Asset<ClipSet> keptAlive = playing_;
            const std::string& event = clip.events[layer.nextEvent++].name;
            Log::Guarded([&] { OnClipEvent(clip.name, event); });
        } else if (intoLap >= clip.length) {
            const Asset<ClipSet> keptAlive = playing_;
            // The layer is settled before the call, because a listener that begins a clip fills it
            // anew and must not have it changed afterwards.
            layer.finished = !layer.loop;
            if (layer.loop) ++layer.laps;
            layer.nextEvent = 0;
            Log::Guarded([&] { OnClipEnd(clip.name); });
        } else {
            return;
        }
    }
}

void ClipPlayer::BindNodes() {
    // The nodes below are asked whether they live only when one has left; those moved out, each time.
    bool lost = outside_;
    if (node->Departures() != departures_) {
        departures_ = node->Departures();
        lost = true;
        outside_ = false;
        for (Binding& binding : bindings_) {
            binding.part = binding.node && binding.node->IsUnder(*node) ? binding.node.Get() : nullptr;
            outside_ |= binding.node && !binding.part;
        }
    }
    const auto wasRebuilt = [](const Binding& binding) { return binding.wasFound && !binding.node; };
    // `Begin` sets the count to 0 for a search at the next pose. After that one comes every 30
    // frames, or sooner when a departure shows that a node found earlier is gone.
    if (--framesToSearch_ > 0 && !(lost && std::ranges::any_of(bindings_, wasRebuilt))) return;
    framesToSearch_ = kSearchFrames;
    for (int slot = 0; slot < std::ssize(bindings_); ++slot) {
        Binding& binding = bindings_[slot];
        if (binding.node) continue;
        const std::string& name = playing_->nodeNames[slot];
        Node* found = name == "." ? node : node->Find(name).Get();
        // A fresh binding holds nothing, so the rest values come from the new node. A failed
        // search also clears `wasFound`, which leaves the slot to the regular searches.
        binding = {.node = found, .part = found, .wasFound = found != nullptr};
    }
}

ClipPlayer::Times ClipPlayer::SampleTimes() const {
    static_assert(std::tuple_size_v<Times> == std::tuple_size_v<decltype(layers_)>);
    Times times{};
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& layer = layers_[i];
        if (!layer.clip) continue;
        const double length = layer.clip->length;
        // A finished clip stays at its length. The slack lets a key count as reached when rounding
        // falls just short of it.
        times[i] = static_cast<float>(std::min(layer.time - layer.laps * length, length) + kTimeSlack);
    }
    return times;
}

unsigned ClipPlayer::Sample(size_t slot, const Times& times, Pose& pose) const {
    unsigned named = 0;
    // From the top layer down: a channel named above is skipped below. A layer's bits are added
    // only after its whole track, so that `scale` and `sx`, or `tint` and `alpha`, in one track
    // multiply each other.
    for (size_t i = layers_.size(); i-- > 0;) {
        const Layer* layer = &layers_[i];
        if (!layer->clip) continue;
        const Clip::Track& track = layer->clip->tracks[slot];
        const float time = times[i];
        for (const KeyCurve& curve : track.curves) {
            if (named & Bit(curve.channel)) continue;
            float& value = pose[curve.channel];
            value = curve.channel < kAdded ? curve.At(time) : value * curve.At(time);
        }
        named |= track.channels;
    }
    return named;
}

void ClipPlayer::ApplyPose() {
    BindNodes();
    posed_ = true;
    std::vector<std::pair<Ref<Node>, bool>> switches;
    const Times times = SampleTimes();
    for (size_t slot = 0; slot < bindings_.size(); ++slot) {
        Binding& binding = bindings_[slot];
        Node* part = binding.part ? binding.part : binding.node.Get();
        if (!part) continue;
        Pose pose = kAtRest;
        unsigned named = Sample(slot, times, pose);
        if (!(named | binding.held)) continue;

        if (fadeLeft_ > 0) {
            // A position or angle that the new clip does not name stays held while it glides back
            // to rest.
            named |= binding.held & kFaded;
            for (int i = 0; i < kAdded; ++i) {
                const float gap = binding.fadeFrom[i] - pose[i];
                // Angles take the short way: from 350 to 10 the gap of 340 becomes -20, so the
                // fade runs from -10 up to 10.
                pose[i] += (i == kRotation ? std::remainder(gap, 360.f) : gap) * fadeLeft_ / kFadeSeconds;
            }
        }
        if (const unsigned taken = named & ~binding.held) {
            const Pose now = PoseOf(*part);
            for (int i = 0; i < kCount; ++i) {
                if (taken & Bit(i)) binding.rest[i] = now[i];
            }
        }
        // Channels held until now but no longer named are written once more; their pose is
        // neutral, which restores the rest value.
        const unsigned written = named | std::exchange(binding.held, named);
        Write(*part, binding, pose, written);
        if (written & Bit(kShow)) {
            // The switch takes the clip's value as it is, not multiplied by rest; rest counts once
            // no clip names it.
            const bool shown = (named & Bit(kShow) ? pose : binding.rest)[kShow] != 0;
            if (shown != part->IsActive()) switches.emplace_back(part, shown);
        }
    }
    // Last, because the hooks that this runs may do anything to the player.
    for (const auto& [part, shown] : switches) {
        // An earlier switch may have destroyed this node; the reference is then empty.
        if (part) part->SetActive(shown);
    }
}

void ClipPlayer::Write(Node& part, Binding& binding, const Pose& pose, unsigned channels) {
    // Element by element: the library's copy of three floats is a call.
    for (int i = 0; i < kAdded; ++i) {
        binding.offsets[i] = pose[i];
    }
    // Channels not asked for keep the node's current value, so the game may move y while a clip
    // moves x. With a rest x of 10, an offset of 3 gives 13.
    const auto value = [&](int i, float current) {
        if (!(channels & Bit(i))) return current;
        return i < kAdded ? binding.rest[i] + pose[i] : binding.rest[i] * pose[i];
    };
    if (channels & kPosition) {
        part.SetAnchoredPosition(
            {value(kX, part.AnchoredPosition().x), value(kY, part.AnchoredPosition().y)});
    }
    if (channels & Bit(kRotation)) part.SetLocalRotation(value(kRotation, 0));
    if (channels & kScale) part.SetScale({value(kScaleX, part.Scale().x), value(kScaleY, part.Scale().y)});
    if (channels & kTint) {
        part.tint = {value(kRed, part.tint.r), value(kGreen, part.tint.g), value(kBlue, part.tint.b),
                     value(kAlpha, part.tint.a)};
    }
}

void frame::AdvanceAnimation() {
    // Each player's bindings and parts lie apart on the heap: asked for some players ahead, first the player
    // itself (and what derived classes add after it), then its bindings and node, then its parts, their
    // misses overlap. A destroyed player stays in memory, stopped, until the frame ends; the parts are only
    // prefetched, so one that has gone since is harmless. The stages are written out here, not handed
    // to a shared walk as functions: handed over so, a stage that only prefetches was left out by the
    // compiler.
    constexpr size_t kPlayerDistance = 8;
    constexpr size_t kBindingDistance = 4;
    constexpr size_t kPartDistance = 2;
    const std::vector<Component*> players = TypeQuery::For<ClipPlayer>().All();
    for (size_t i = 0; i < players.size(); ++i) {
        if (i + kPlayerDistance < players.size()) {
            const auto* player = reinterpret_cast<const char*>(players[i + kPlayerDistance]);
            for (size_t line = 0; line < sizeof(ClipPlayer) + 128; line += 64) {
                __builtin_prefetch(player + line);
            }
        }
        if (i + kBindingDistance < players.size()) {
            const auto& player = static_cast<const ClipPlayer&>(*players[i + kBindingDistance]);
            player.node->PrefetchPose();
            const auto* end =
                reinterpret_cast<const char*>(player.bindings_.data() + player.bindings_.size());
            for (const auto* line = reinterpret_cast<const char*>(player.bindings_.data()); line < end;
                 line += 64) {
                __builtin_prefetch(line);
            }
        }
        if (i + kPartDistance < players.size()) {
            for (const auto& binding :
                 static_cast<const ClipPlayer&>(*players[i + kPartDistance]).bindings_) {
                if (binding.part) binding.part->PrefetchPose();
            }
        }
        auto& player = static_cast<ClipPlayer&>(*players[i]);
        // Asked only now, since the hooks of an earlier player may have stopped this one.
        if (player.IsRunning()) Log::Guarded([&] { player.Advance(); });
    }
}

}  // namespace engine
