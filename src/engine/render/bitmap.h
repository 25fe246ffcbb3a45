#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

struct SDL_Surface;

namespace engine {

struct Picture;

// Pixels in memory, top row first. Their colours are multiplied by their alpha, so that filtering leaves no
// fringes.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
    };
    // Pixels from the top left.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    // Frees the surface. Null gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);
    // Logs the failure and gives an empty bitmap.
    static Bitmap Rasterise(const Picture& picture, int width, int height);
    // Empty when it fails, and logs nothing: it runs on other threads too.
    static std::optional<Bitmap> TryRasterise(const Picture& picture, int width, int height);

    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    // What can be seen, with a clear pixel around it where there is room. Empty when nothing can.
    Box Ink() const;
    // That box with its edge repeated once all round, so that filtering never reaches a neighbour.
    Bitmap Framed(const Box& box) const;
    bool IsOpaque() const;
};

// A white character, and where its pen stands in pixels from the top left.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 pen{0, 0};

    static GlyphBitmap Rasterise(Font font, char32_t character, int size, float outline);
};

}  // namespace engine
