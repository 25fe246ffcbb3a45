/*
 * Runs the game frame by frame and holds the state of the one engine that may exist: its host, its
 * clock and its shutdown actions. The constructor publishes the host before it makes the world.
 * Each frame then advances the clock, takes input, steps physics, runs the components' hooks and
 * ends with layout and audio. The destructor takes the scene down while the services still stand,
 * and then runs the shutdown actions.
 */
#include "engine/engine.h"

#include "engine/audio/output.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/frame_steps.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

const Host* runningHost = nullptr;
std::vector<Action> shutdownActions;

struct Clock {
    float scale = 1;
    // The scale as it stood when the frame began.
    float delta = Time::kStep;
    int64_t frame = 0;
} gameClock;

}  // namespace

void AtShutdown(std::function<void()> action) {
    shutdownActions.push_back(std::move(action));
}

float Time::Delta() {
    return gameClock.delta;
}
float Time::Scale() {
    return gameClock.scale;
}
void Time::SetScale(float scale) {
    gameClock.scale = Clamp(scale, 0, 100);
}
int64_t Time::Frame() {
    return gameClock.frame;
}
int64_t Time::UtcSeconds() {
    return Engine::GetHost().utcSeconds();
}
int Time::ZoneOffset() {
    return Engine::GetHost().zoneOffset();
}

Engine::Engine(Host host) : host_(std::move(host)) {
    if (runningHost) throw std::logic_error("An engine is running already");
    runningHost = &host_;
    gameClock = {};
    Random::Seed(host_.seed);
    // Made first, so that it is destroyed last.
    World::Get();
}

Engine::~Engine() {
    World& world = World::Get();
    world.DestroyNow(world.Top().Children());
    world.EndFrame();
    // An action may add another, for instance by using a `Service` for the first time. Taking each
    // off the list before it runs allows that, and the loop goes on until none is left.
    while (!shutdownActions.empty()) {
        const Action last = std::move(shutdownActions.back());
        shutdownActions.pop_back();
        last();
    }
    // Cleared last, so that shutdown actions can still ask for the host.
    runningHost = nullptr;
}

const Host& Engine::GetHost() {
    if (!runningHost) throw std::logic_error("No engine is running");
    return *runningHost;
}

void Engine::OpenScene(const std::string& name) {
    World::Get().OpenScene(name);
}

void Engine::RunFrame() {
    if (background_) return;
    World& world = World::Get();
    ++gameClock.frame;
    gameClock.delta = Time::kStep * gameClock.scale;

    world.AdvanceSceneLoad();
    frame::ReadInput();
    frame::PollOutside();
    frame::RoutePointer();
    // Whole steps are paid off and the rest carries over: at scale 0.5 there is a step every
    // second frame, at 2 there are two a frame. The scale is read afresh here, while `delta` keeps
    // its value from the frame's start.
    for (physicsDebt_ += gameClock.scale; physicsDebt_ >= 1; --physicsDebt_) {
        world.Tick(&Component::FixedUpdate);
        frame::StepPhysics();
    }
    world.RunStartHooks();
    world.Tick(&Component::Update);
    frame::RunDispatchQueue();
    world.ResumeRoutines();
    frame::AdvanceTweens();
    frame::AdvanceAnimation();
    // What this frame has shown is started before it is drawn.
    while (world.RunStartHooks()) {
    }
    world.Tick(&Component::LateUpdate);
    world.EndFrame();
    frame::LayOutUi();
    frame::AdvanceAudio();
}

void Engine::SetBackground(bool background) {
    // A call that changes nothing stops here, so the hooks are not told twice.
    if (std::exchange(background_, background) == background) return;
    if (host_.audio) host_.audio->SetSuspended(background);
    World& world = World::Get();
    if (background) world.Broadcast([](Component& component) { component.OnApplicationFocus(false); });
    world.Broadcast([&](Component& component) { component.OnApplicationPause(background); });
    if (background) {
        frame::SavePreferences();
    } else {
        world.Broadcast([](Component& component) { component.OnApplicationFocus(true); });
    }
}

void Engine::Quit() {
    World::Get().Broadcast(&Component::OnApplicationQuit);
    frame::SavePreferences();
}

}  // namespace engine
