#pragma once

#include <cstdint>
#include <functional>

union SDL_Event;

namespace app {

// What ends the game from outside as the window's close button does, so that the quit's save is made: the
// terminal that started it hanging up, and another program destroying the window or closing the game's
// connection to the display. SDL itself turns an interrupt and a request to terminate into a close.
class OutsideQuits {
public:
    // Before the window is opened, so that SDL's own handling of X errors passes them on to ours.
    OutsideQuits();
    OutsideQuits(const OutsideQuits&) = delete;
    ~OutsideQuits();

    // The window, by SDL's id, whose destruction is a quit.
    void Watch(uint32_t windowId);
    // What the game does to quit when the connection to the display is lost, from inside the display call
    // that found it: then the process ends at once with 0, since nothing more can be drawn or heard.
    void OnDisplayLost(std::function<void()> quit);
    // Looks for the window's destruction among the display's own events.
    void Handle(const SDL_Event& event);
    // Whether a quit has come from outside; the first answer yes says why in the log. The hang-up may come
    // at any moment.
    bool Requested();

private:
    bool told_ = false;
};

}  // namespace app
