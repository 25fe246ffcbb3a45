#pragma once

#include <array>

#include "engine/anim/clip.h"
#include "engine/frame_steps.h"
#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace engine {

// The keyframe player under `Animator` and `Skeleton`: poses the nodes that its clips name, and reports their
// events. It takes a channel's rest value from the node when a clip begins to use it, and puts it back when
// none does any more; all other channels stay the game's.
class ClipPlayer : public Component {
public:
    Asset<ClipSet> clips;
    std::string start;

    void Describe(Fields& fields) override;
    void OnDisable() override;

protected:
    // One clip being played. Layer 1 overrides the channels that it names.
    struct Layer {
        const Clip* clip = nullptr;
        double time = 0;
        int laps = 0;
        int nextEvent = 0;
        int runs = 0;
        bool loop = false;
        bool finished = false;
    };

    virtual void Advance() = 0;
    virtual void OnClipEvent(const std::string& clip, const std::string& event) = 0;
    virtual void OnClipEnd(const std::string& clip) = 0;

    // These throw for an unknown clip or layer.
    const Clip& ClipNamed(std::string_view name) const;
    const Layer& LayerAt(int index) const;
    // Null empties the layer.
    void Begin(int index, const Clip* clip, bool loop, float seconds = 0);
    // Empty when the layer is.
    const std::string& ClipName(int index) const;
    void PlayFor(float seconds);
    // For a clip that the template names: fails, with the file and line, when there is none.
    void Expect(const Data& name) const;

private:
    friend void frame::AdvanceAnimation();
    using Pose = std::array<float, channel::kCount>;
    using Offsets = std::array<float, channel::kAdded>;
    // Each layer's time into its clip, as its curves read it.
    using Times = std::array<float, 2>;

    struct Binding {
        Ref<Node> node;
        // The same while it is known to be below the player, which hears of every node that leaves.
        Node* part = nullptr;
        // The channels that are ours for now.
        unsigned held = 0;
        bool wasFound = false;
        Pose rest{};
        Offsets offsets{};
        Offsets fadeFrom{};
    };

    void AdvanceLayer(Layer& layer, float seconds);
    void BindNodes();
    Times SampleTimes() const;
    // Answers the channels that the layers name on this node.
    unsigned Sample(size_t slot, const Times& times, Pose& pose) const;
    void ApplyPose();
    // Writes all but the node's switch.
    static void Write(Node& part, Binding& binding, const Pose& pose, unsigned channels);

    std::array<Layer, 2> layers_;
    std::vector<Binding> bindings_;
    // What the layers and bindings belong to, should the game exchange `clips`.
    Asset<ClipSet> playing_;
    float fadeLeft_ = 0;
    int framesToSearch_ = 0;
    // The count of departures below the node when the bindings were last checked.
    uint32_t departures_ = 0;
    // Some bound node has been moved out from below the node.
    bool outside_ = false;
    bool posed_ = false;
};

}  // namespace engine
