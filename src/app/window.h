#pragma once

#include "app/outside_quits.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace app {

// The desktop window that hosts the game: the mouse is the finger, and leaving the window is leaving the app.
class Window {
public:
    // Throws when there is no display.
    Window();

    // Fills in what the window does for the game: its size, the screen saver and the browser.
    void Serve(engine::Host& host);
    // Plays until the window is closed, also from outside, then quits the game.
    void Run(engine::Engine& game);

private:
    void Handle(const SDL_Event& event, engine::Engine& game);
    void HandleWindow(const SDL_Event& event, engine::Engine& game);
    void HandleMouse(const SDL_Event& event);
    void LiftFinger();

    OutsideQuits outsideQuits_;
    engine::Renderer renderer_;
    engine::Vec2 finger_{0, 0};
    bool fingerDown_ = false;
    bool closed_ = false;
};

}  // namespace app
