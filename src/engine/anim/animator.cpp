/*
 * Runs a state machine on layer 0 of the clip player: a state is a clip, and transitions read from
 * content lead from one to the next. Each frame `Advance` follows at most one transition and then
 * plays the clip on; an end reached there is seen by the transitions of the next frame. The reset
 * due after an enabling is put off until the first hook or command that finds the node active, so
 * either may come first.
 */
#include "engine/anim/animator.h"

#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Transition::Describe(Fields& fields) {
    REQUIRED(to);
    OPTIONAL(from, when, unless, atEnd);
}

void Animator::Describe(Fields& fields) {
    // Copies share the list, and its states are checked against the clips.
    static constexpr Fields::Type kTransitions{
        [](void* self, const Data& data, const LoadContext& context) {
            auto& animator = *static_cast<Animator*>(self);
            const auto transitions = std::make_shared<List<Transition>>();
            LoadValue(*transitions, data, context);
            // `Expect` looks the names up in `clips`, which must be loaded by now. It lets an
            // empty name pass, so `from` may be left out.
            for (const Data& transition : data.Items()) {
                animator.Expect(transition["from"]);
                animator.Expect(transition["to"]);
            }
            animator.transitions_ = transitions;
        },
        [](void* to, const void* from, const Copier&) {
            static_cast<Animator*>(to)->transitions_ = static_cast<const Animator*>(from)->transitions_;
        },
        [](void*, Node&) { return false; }};
    ClipPlayer::Describe(fields);
    OPTIONAL(speed);
    fields.slots.push_back({"transitions", this, &kTransitions, false});
}

void Animator::OnEnable() {
    ResetIfNewlyEnabled();
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    needsReset_ = true;
}

// Also before each command: an owner that is enabled first gives them before this one's own hook has run.
void Animator::ResetIfNewlyEnabled() {
    if (!needsReset_ || !IsEnabled() || !node->IsActiveInHierarchy()) return;
    // Cleared before `Play`, which calls this method again and would otherwise never return.
    needsReset_ = false;
    triggers_.clear();
    trueBools_.clear();
    if (start.empty()) {
        Begin(0, nullptr, false);
    } else {
        Play(start);
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const Clip& clip = ClipNamed(state);
    ResetIfNewlyEnabled();
    // A start of 0.5 in a clip of 2 seconds begins at 1 second; negative starts count as 0.
    Begin(0, &clip, clip.loop, std::max(normalizedTime, 0.f) * clip.length);
    reachedEnd_ = false;
}

void Animator::SetTrigger(std::string_view name) {
    ResetIfNewlyEnabled();
    if (!triggers_.Contains(name)) triggers_.emplace_back(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    ResetIfNewlyEnabled();
    if (!value) trueBools_.Remove(name);
    if (value && !GetBool(name)) trueBools_.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const {
    return trueBools_.Contains(name);
}

const std::string& Animator::State() const {
    return ClipName(0);
}

float Animator::NormalizedTime() const {
    const Layer& layer = LayerAt(0);
    if (!layer.clip) return 0;
    const auto normalized = static_cast<float>(layer.time / layer.clip->length);
    // The player's slack can finish a clip a hair before its length, so a finished one answers at
    // least 1.
    return layer.finished ? std::max(normalized, 1.f) : normalized;
}

void Animator::Advance() {
    if (transitions_) FollowTransition();
    // A loop is at its end only for the frame after each lap.
    reachedEnd_ = LayerAt(0).finished;
    PlayFor(Time::Delta() * speed);
}

void Animator::FollowTransition() {
    const std::string& state = State();
    // The first match in the list's order wins, and the rest wait for another frame.
    for (const Transition& transition : *transitions_) {
        if (transition.atEnd && !reachedEnd_) continue;
        if (!transition.when.empty() && !GetBool(transition.when) && !triggers_.Contains(transition.when))
            continue;
        // Without `from` it applies in each state but its own target; otherwise a bool left true
        // would restart the target every frame.
        if (transition.from.empty() ? transition.to == state : transition.from != state) continue;
        if (GetBool(transition.unless)) continue;
        triggers_.Remove(transition.when);
        Play(transition.to);
        return;
    }
}

void Animator::OnClipEvent(const std::string&, const std::string& event) {
    // Relatives share clips, and not all of them care for every event.
    if (const Ref<Component> target = Handler::FindTarget(*node, event)) Handler{{{target, event}}}();
}

void Animator::OnClipEnd(const std::string&) {
    reachedEnd_ = true;
}

}  // namespace engine
