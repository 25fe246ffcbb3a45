/*
 * Opens an SDL window, hidden when offscreen, and draws the active scene into the largest portrait
 * box that fits in it. `Draw` works out that box in output pixels and keeps it in the device for
 * `Present` and `SavePng`, so a frame runs `Draw`, then `SavePng` if wanted, then `Present`.
 * `ToScreen` works the box out afresh in window units, since those are what the mouse reports and
 * they differ from output pixels on dense displays.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/batcher.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Of the desktop's height; the rest is left for the title bar.
constexpr float kDesktopShare = 0.92f;

// SDL keeps one error text, so call this straight after the failing call, before another can
// overwrite it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> Own(T* made, void (*destroy)(T*), const std::string& failure) {
    if (!made) Fail(failure);
    return {made, destroy};
}

// Once, and for the rest of the process: Mesa leaks whenever it is unloaded.
void StartVideo(bool offscreen) {
    // Whichever renderer starts video first picks the driver: a later one returns here, whatever
    // its `offscreen` says.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With no event loop to hear of them, signals must keep ending the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // Left to itself, SDL settles for a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // A driver named in the hint was asked for, by the branch above or through the environment, so
    // it may be blind.
    if (blind && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Undoes the start, or the next attempt would return at the first line as if video were
        // ready.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
    // Takes a reference to the library that is not given back, so closing the last window does not
    // unload it.
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL");
}

// On a 1366 by 768 desktop, 540 by 960 is scaled by 0.92 * 768 / 960 = 0.736 to 397 by 707. The 1
// in the minimum prevents enlarging. An unmeasurable desktop, or a size of zero or less, returns
// the size as asked before anything is divided.
SDL_Point FitToDesktop(int width, int height) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || width <= 0 || height <= 0) return {width, height};
    const float scale =
        std::min({1.f, kDesktopShare * desktop.h / height, static_cast<float>(desktop.w) / width});
    return {RoundToInt(width * scale), RoundToInt(height * scale)};
}

SDL_Window* OpenWindow(const Renderer::Options& options) {
    StartVideo(options.offscreen);
    const SDL_Point size = options.offscreen ? SDL_Point{options.width, options.height}
                                             : FitToDesktop(options.width, options.height);
    const Uint32 flags =
        options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, flags | SDL_WINDOW_OPENGL);
}

// The largest portrait screen in the middle of that space.
SDL_Rect Letterbox(int width, int height) {
    const float scale = std::min(width / kScreenWidth, height / kScreenHeight);
    // At least one pixel each way, since `ToScreen` divides by this size.
    const int w = std::max(RoundToInt(kScreenWidth * scale), 1);
    const int h = std::max(RoundToInt(kScreenHeight * scale), 1);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const auto channel = [](float value) { return static_cast<Uint8>(RoundToInt(Clamp01(value) * 255)); };
    SDL_SetRenderDrawColor(renderer, channel(color.r), channel(color.g), channel(color.b), 255);
}

}  // namespace

class Renderer::Device {
public:
    explicit Device(const Options& options)
        : offscreen(options.offscreen),
          window(Own(OpenWindow(options), SDL_DestroyWindow, "cannot open a window")),
          renderer(Own(SDL_CreateRenderer(window.get(), -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                       SDL_DestroyRenderer, "cannot draw in the window")),
          batcher(renderer.get()) {}

    const bool offscreen;
    // Built in this order and destroyed in reverse: the SDL renderer needs the window, and the
    // batcher is given the SDL renderer.
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    Batcher batcher;
    DrawList list;
    SDL_Rect viewport{};
    std::string scene;
    int drawCalls = 0;
};

Renderer::Renderer(const Options& options) : device_(std::make_unique<Device>(options)) {
    if (!options.offscreen) SDL_SetWindowMinimumSize(device_->window.get(), 180, 320);
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    Device& device = *device_;
    SDL_Renderer* renderer = device.renderer.get();
    if (device.scene != SceneManager::ActiveScene()) {
        device.scene = SceneManager::ActiveScene();
        device.batcher.Tidy();
    }
    device.list.Collect();

    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    device.viewport = Letterbox(output.x, output.y);
    const bool hasBars = device.viewport.w != output.x || device.viewport.h != output.y;
    // SDL's clear ignores the viewport, so with bars it paints the whole output black and the
    // background is then filled inside the box alone. Without bars the clear itself lays the
    // background.
    SetDrawColor(renderer, hasBars ? colors::kBlack : device.list.Background());
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &device.viewport);
    if (hasBars) {
        SetDrawColor(renderer, device.list.Background());
        SDL_RenderFillRect(renderer, nullptr);
    }
    device.drawCalls = device.batcher.Draw(device.list, Vec2(device.viewport.w, device.viewport.h));
}

uint32_t Renderer::WindowId() const {
    return SDL_GetWindowID(device_->window.get());
}

void Renderer::Present() {
    SDL_Renderer* renderer = device_->renderer.get();
    if (!device_->offscreen) return SDL_RenderPresent(renderer);
    // Reading a pixel back is the one way that SDL offers to wait.
    const SDL_Rect corner{device_->viewport.x, device_->viewport.y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Renderer::SavePng(const std::string& file) {
    // The box alone, so the bars stay out of the image.
    const SDL_Rect& area = device_->viewport;
    const std::string failure = "cannot write " + file;
    const auto shot = Own(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface, failure);
    if (SDL_RenderReadPixels(device_->renderer.get(), &area, SDL_PIXELFORMAT_RGB24, shot->pixels,
                             shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        Fail(failure);
    }
}

int Renderer::DrawCalls() const {
    return device_->drawCalls;
}

Vec2 Renderer::ToScreen(Vec2 windowPoint) const {
    SDL_Point size{};
    SDL_GetWindowSize(device_->window.get(), &size.x, &size.y);
    const SDL_Rect box = Letterbox(size.x, size.y);
    // The half aims at the middle of the window pixel. With a box 540 wide starting at x 100, a
    // point at 99 gives -0.5 / 540: points on the bars land outside the screen and are not
    // clamped.
    const Vec2 share = (windowPoint + 0.5f - Vec2(box.x, box.y)) / Vec2(box.w, box.h);
    return {share.x * kScreenWidth, (1 - share.y) * kScreenHeight};
}

void Renderer::Resize(int width, int height) {
    const SDL_Point size = FitToDesktop(width, height);
    SDL_SetWindowSize(device_->window.get(), size.x, size.y);
}

}  // namespace engine
