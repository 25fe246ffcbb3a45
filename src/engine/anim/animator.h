#pragma once

#include "engine/anim/clip_player.h"

namespace engine {

// Plays one clip at a time, as a state, and follows the template's transitions. Every enabling goes back to
// the `start` state with all parameters cleared. A clip's event calls the handler of that name on this node
// or above it. An unknown state throws.
class Animator : public ClipPlayer {
public:
    float speed = 1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(std::string_view state, float normalizedTime = 0);
    // Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    const std::string& State() const;
    // 1 at the end of the state's clip, and rising on after it.
    float NormalizedTime() const;

private:
    struct Transition {
        std::string from;
        std::string to;
        std::string when;
        std::string unless;
        bool atEnd = false;

        void Describe(Fields& fields);
    };

    void Advance() override;
    void OnClipEvent(const std::string& clip, const std::string& event) override;
    void OnClipEnd(const std::string& clip) override;
    void ResetIfNewlyEnabled();
    void FollowTransition();

    std::shared_ptr<const List<Transition>> transitions_;
    List<std::string> triggers_;
    List<std::string> trueBools_;
    bool reachedEnd_ = false;
    bool needsReset_ = true;
};

}  // namespace engine
