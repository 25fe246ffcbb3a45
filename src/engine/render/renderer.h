#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

// Draws the running engine's scene, letterboxed, and never changes it. The constructor throws when there is
// no display.
class Renderer {
public:
    struct Options {
        std::string title;
        int width = 540;
        int height = 960;
        // Needs no display and shows nothing.
        bool offscreen = false;
    };

    explicit Renderer(const Options& options);
    ~Renderer();

    void Draw();
    // Shows what was drawn; offscreen, waits until it is finished.
    void Present();
    // What was drawn and not yet presented. Throws when the file cannot be written.
    void SavePng(const std::string& file);
    // Of the last `Draw`.
    int DrawCalls() const;
    // SDL's id of the window.
    uint32_t WindowId() const;

    // From a point of the window, as the mouse reports it, to screen pixels from the bottom left.
    Vec2 ToScreen(Vec2 windowPoint) const;
    // Shrunk in proportion if the desktop is too small for it.
    void Resize(int width, int height);

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
