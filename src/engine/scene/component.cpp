/*
 * Links a component to its node and the world: the enabled switch, routines that live with it, and
 * shorthands for the node.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    World::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsActiveInHierarchy()) return {};
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    // Ended routines are dropped at each start, so that the list does not grow with all that ever
    // ran.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first run, so that a StopAllRoutines from inside the routine reaches it.
    routines_.emplace_back(run);
    World::Get().Schedule(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : routines_) {
        handle.Stop();
    }
    routines_.clear();
}

void Component::SetActive(bool active) const {
    node->SetActive(active);
}

bool Component::IsActive() const {
    return node->IsActive();
}

Vec2 Component::Position() const {
    return node->Position();
}

void Component::SetPosition(Vec2 position) const {
    node->SetPosition(position);
}

}  // namespace engine
