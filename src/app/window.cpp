/*
 * Drives the game from one loop: SDL events become touches, keys and background changes, real time
 * becomes whole game frames, and the renderer then shows the latest one. A close, by the window or
 * from outside, ends the loop, and the game is quit after it. The finger's place and state persist
 * between events, so that leaving the window can lift it.
 */
#include "app/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/io/input.h"

namespace app {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Milliseconds in the background between looks at whether a quit came from outside.
constexpr int kBackgroundLook = 100;

// `outsideQuits_` is declared before `renderer_`, so its X error handlers are in place before the
// window opens.
Window::Window() : renderer_({.title = "Dunmarrow"}) {
    // Keys are commands, never text: no input method may swallow them.
    SDL_StopTextInput();
    outsideQuits_.Watch(renderer_.WindowId());
}

void Window::Serve(Host& host) {
    host.resizeWindow = [this](int width, int height) { renderer_.Resize(width, height); };
    host.keepAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
    host.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    };
}

void Window::Run(Engine& game) {
    outsideQuits_.OnDisplayLost([&game] { game.Quit(); });
    FramePacer pacer;
    auto last = Clock::now();
    while (true) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            Handle(event, game);
        }
        if (closed_ || outsideQuits_.Requested()) break;
        if (game.IsInBackground()) {
            // Given no event to fill, this wait leaves what arrives in the queue for the next
            // poll.
            SDL_WaitEventTimeout(nullptr, kBackgroundLook);
            // Time in the background is dropped here, or the pacer would run up to four frames of
            // it on return.
            last = Clock::now();
            continue;
        }

        const auto now = Clock::now();
        // With nothing owed, 50 ms gives 3 frames and a whole second only 4; the picture is drawn
        // once for all of them.
        const int frames = pacer.Advance(Seconds(now - last).count());
        last = now;
        if (frames == 0) {
            std::this_thread::sleep_for(Seconds(pacer.SecondsToNextFrame()));
            continue;
        }
        for (int i = 0; i < frames; ++i) {
            game.RunFrame();
        }
        renderer_.Draw();
        renderer_.Present();
    }
    // Cleared first, so that a connection lost during the quit does not start a second one.
    outsideQuits_.OnDisplayLost(nullptr);
    game.Quit();
}

void Window::Handle(const SDL_Event& event, Engine& game) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event, game); break;
        case SDL_SYSWMEVENT: outsideQuits_.Handle(event); break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) Input::FeedKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            if (!game.IsInBackground()) HandleMouse(event);
    }
}

void Window::HandleWindow(const SDL_Event& event, Engine& game) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // The button may come up where this window no longer hears it. When both events
            // arrive, the second call does nothing.
            LiftFinger();
            game.SetBackground(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: game.SetBackground(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // `Run` draws nothing in the background, so an uncovered or resized window is
            // repainted here.
            if (game.IsInBackground()) {
                renderer_.Draw();
                renderer_.Present();
            }
            break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        finger_ = renderer_.ToScreen(Vec2(event.motion.x, event.motion.y));
        Input::FeedMove(finger_);
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::FeedWheel(event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        LiftFinger();
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        finger_ = renderer_.ToScreen(Vec2(event.button.x, event.button.y));
        // The bars beside the screen are no part of it, and things wait there to slide in.
        fingerDown_ = Rect{{0, 0}, {kScreenWidth, kScreenHeight}}.Contains(finger_);
        if (fingerDown_) Input::FeedPress(finger_);
    }
}

// A press that began in the bars was never fed, so it gets no release either.
void Window::LiftFinger() {
    if (fingerDown_) Input::FeedRelease(finger_);
    fingerDown_ = false;
}

}  // namespace app
