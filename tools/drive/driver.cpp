/*
 * Runs the engine frame by frame on a clock that counts those frames, so a script decides how time
 * passes. Settings come first, `Start` builds an engine from them, and from then on waits, touches
 * and drags all come down to `Frame`, which moves the clock, runs the engine and checks for
 * errors. `Quit` drops the engine but keeps the data folder and the clock for another `Start`.
 */
#include "drive/driver.h"

#include <fstream>

#include "device/device.h"
#include "engine/io/input.h"
#include "engine/io/storage.h"
#include "engine/render/renderer.h"

namespace drive {

namespace {

constexpr int kFramesPerSecond = 60;

int64_t FramesIn(float seconds) {
    return std::llround(static_cast<double>(seconds) * kFramesPerSecond);
}

}  // namespace

Driver::Driver(std::string dataFolder)
    : dataFolder_(dataFolder.empty() ? temporary_.Path() : std::move(dataFolder)),
      lock_(FolderLock::MadeAndHeld(dataFolder_)),
      device_(std::make_unique<device::Device>()) {
    if (lock_.GetState() == FolderLock::State::HeldElsewhere) {
        throw Failure("the game is already running with the save in " + dataFolder_ +
                      "; this copy does not play on it");
    }
}

// Defined here because the header only declares Device and Renderer, which the unique pointers
// must delete. The engine is declared last and so goes first, before the device that it points to.
Driver::~Driver() = default;

void Driver::ExpectStarted(bool started) const {
    if (IsStarted() != started)
        throw Failure(started ? "the game is not started" : "the game is started already");
}

void Driver::SetSeed(uint64_t seed) {
    ExpectStarted(false);
    seed_ = seed;
}

void Driver::SetClock(int64_t utcSeconds, int zoneOffset) {
    ExpectStarted(false);
    clockBase_ = utcSeconds;
    framesOnClock_ = 0;
    zoneOffset_ = zoneOffset;
}

void Driver::UseSave(const std::string& file) {
    ExpectStarted(false);
    std::ifstream source(file, std::ios::binary);
    // Checked before the target is opened, since opening it empties the save that is there.
    if (!source) throw Failure("cannot read " + file);
    // A folder that cannot be made or opened yet takes no save: the script would play on as a new player.
    const std::string copy = dataFolder_ + "/user.dat";
    std::ofstream target(copy, std::ios::binary);
    // An empty save is copied too: inserting no characters is no failure here.
    if (target && source.peek() != std::ifstream::traits_type::eof()) target << source.rdbuf();
    target.close();
    if (!target) throw Failure("cannot write " + copy);
}

void Driver::SetPreference(const std::string& key, const std::string& value) {
    ExpectStarted(false);
    preferences_.emplace_back(key, value);
}

void Driver::Start() {
    ExpectStarted(false);
    // The clock gives whole seconds: frames 0 to 59 read the base time and frame 60 one second
    // more. It reads the driver's members at each call, so `Away` can move it.
    engine_ = std::make_unique<Engine>(Host{
        .dataFolder = dataFolder_,
        .seed = seed_,
        .utcSeconds = [this] { return clockBase_ + framesOnClock_ / kFramesPerSecond; },
        .zoneOffset = [this] { return zoneOffset_; },
        .network = device_.get(),
        .native = device_.get(),
        .openUrl = [](const std::string& url) { Log::Info("Would open {}", url); },
    });
    // Emptied here, so that a second start does not overwrite what the game has stored since. Set
    // before the scene opens, so that its code finds them.
    for (const auto& [key, value] : std::exchange(preferences_, {})) {
        if (const auto number = ParseInt(value)) {
            Prefs::SetInt(key, *number);
        } else {
            Prefs::SetString(key, value);
        }
    }
    engine_->OpenScene("Start");
    Frame();
}

void Driver::Quit() {
    if (engine_) engine_->Quit();
    beforeFrame.Clear();
    beforeTouch.Clear();
    renderer_.reset();
    engine_.reset();
    CheckErrors();
}

void Driver::CheckErrors() const {
    if (!errors.Unexpected().empty())
        throw Failure("the game logged an error: " + errors.Unexpected().front());
}

void Driver::Frame() {
    ExpectStarted(true);
    beforeFrame();
    ++framesOnClock_;
    engine_->RunFrame();
    CheckErrors();
}

void Driver::Wait(float seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Driver::WaitUntil(float seconds, const std::function<bool()>& done) {
    ExpectStarted(true);
    // The condition is asked once more than frames are run: 0.05 seconds make 3 frames and 4
    // checks, and 0 seconds still make 1 check.
    for (int64_t left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Away(int64_t seconds) {
    ExpectStarted(true);
    engine_->SetBackground(true);
    // Moved while the game is in the background, so on its return the time has passed without a
    // frame.
    clockBase_ += seconds;
    engine_->SetBackground(false);
    Frame();
}

void Driver::Touch(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    ExpectStarted(true);
    beforeTouch();
    // Put aside for the whole drag, or a player's own moves would mix with these.
    const Callbacks<> players = std::exchange(beforeFrame, {});
    if (Input::Held()) Frame();
    Input::FeedPress(from);
    Frame();
    // The comparison counts as 0 or 1, so a drag of no duration still makes one move, and a touch
    // makes none. 0.1 seconds make 6 moves, the last at `to`.
    const int64_t steps = std::max<int64_t>(FramesIn(seconds), from != to);
    for (int64_t step = 1; step <= steps; ++step) {
        Input::FeedMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Frame();
    }
    Input::FeedRelease(to);
    Frame();
    beforeFrame = players;
}

Renderer& Driver::GetRenderer() {
    ExpectStarted(true);
    if (!renderer_)
        renderer_ = std::make_unique<Renderer>(Renderer::Options{.title = "Dunmarrow", .offscreen = true});
    return *renderer_;
}

}  // namespace drive
