#include "app/outside_quits.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "engine/core/log.h"

namespace app {
namespace {

volatile std::sig_atomic_t hungUp = 0;
// Only the game thread touches these: X reports errors from inside the calls that caused them.
::Window watched = 0;
bool windowLost = false;
XErrorHandler passOn = nullptr;
XIOErrorHandler passOnLoss = nullptr;
std::function<void()> quitOnLoss;

void OnHangUp(int) {
    hungUp = 1;
}

// Once another program has destroyed the window, every request about it fails. Xlib's own handler would end
// the process at the first one.
int OnXError(Display* display, XErrorEvent* error) {
    const bool aboutTheWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (watched != 0 && aboutTheWindow && error->resourceid == watched) {
        windowLost = true;
        return 0;
    }
    return passOn ? passOn(display, error) : 0;
}

// Another program killed the game's connection to the display (as a window manager's forced close does).
// Xlib ends the process once this returns, so the quit is made here: no display call may follow.
int OnXConnectionLost(Display* display) {
    if (!quitOnLoss) return passOnLoss ? passOnLoss(display) : 0;
    engine::Log::Info("The connection to the display was closed: quitting");
    std::exchange(quitOnLoss, nullptr)();
    _exit(0);
}

}  // namespace

OutsideQuits::OutsideQuits() {
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
    passOn = XSetErrorHandler(OnXError);
    passOnLoss = XSetIOErrorHandler(OnXConnectionLost);
}

OutsideQuits::~OutsideQuits() {
    signal(SIGHUP, SIG_DFL);
    quitOnLoss = nullptr;
}

void OutsideQuits::OnDisplayLost(std::function<void()> quit) {
    quitOnLoss = std::move(quit);
}

void OutsideQuits::Watch(uint32_t windowId) {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        watched = info.info.x11.window;
    }
}

void OutsideQuits::Handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && watched != 0 && x.xdestroywindow.window == watched) windowLost = true;
}

bool OutsideQuits::Requested() {
    if (!hungUp && !windowLost) return false;
    if (!std::exchange(told_, true)) {
        engine::Log::Info("{}: quitting",
                          hungUp ? "The terminal hung up" : "Another program destroyed the window");
    }
    return true;
}

}  // namespace app
