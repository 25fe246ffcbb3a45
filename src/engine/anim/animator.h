#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/node.h"

namespace engine {

struct ClipSet;

// Plays one clip at a time, as a state, and follows the template's transitions. Every enabling goes back to
// the `start` state with all parameters cleared. A clip's event calls the handler of that name on this node
// or above it. An unknown state throws.
class Animator : public Component {
public:
    Asset<ClipSet> clips;
    std::string start;
    float speed = 1;

    void Describe(Fields& fields) override;

    void Play(std::string_view state, float normalizedTime = 0);
    // Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    const std::string& State() const;
    // 1 at the end of the state's clip, and rising on after it.
    float NormalizedTime() const;
};

}  // namespace engine
