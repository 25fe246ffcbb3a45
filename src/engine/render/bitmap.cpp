/*
 * Turns SVG pictures and SDL surfaces into premultiplied pixels, and cuts out the part that can be
 * seen. Rasterise is TryRasterise with a log entry on failure, and a surface that loads goes on to
 * Adopt. Ink finds the visible box, and Framed copies such a box with a border.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/picture.h"

namespace engine {

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * int{sizeof(Pixel)});
    SDL_FreeSurface(surface);
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 255 at alpha 128 gives 32767 / 255 = 128.
        const auto faded = [&pixel](int value) {
            return static_cast<uint8_t>((value * pixel.a + 127) / 255);
        };
        pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
    return bitmap;
}

Bitmap Bitmap::Rasterise(const Picture& picture, int width, int height) {
    std::optional<Bitmap> bitmap = TryRasterise(picture, width, height);
    if (bitmap) return *std::move(bitmap);
    Log::Error("{} cannot be drawn: {}", picture.path, IMG_GetError());
    return {};
}

std::optional<Bitmap> Bitmap::TryRasterise(const Picture& picture, int width, int height) {
    const std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none">{}</svg>)",
                    width, height, picture.size.x, picture.size.y, picture.markup);
    // The stream reads straight from svg, which has to live until it is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    if (!surface) return std::nullopt;
    return Adopt(surface);
}

Bitmap::Box Bitmap::Ink() const {
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        while (first < width && At(first, y).a == 0) {
            ++first;
        }
        if (first == width) continue;
        // This loop needs no bound, since the row is known to hold a visible pixel.
        int last = width - 1;
        while (At(last, y).a == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One of the 2 is the clear pixel, the other makes the end exclusive: ink in columns 3 to 5 of
    // 10 gives left 2 and width 5.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Bitmap Bitmap::Framed(const Box& box) const {
    Bitmap framed(box.width + 2, box.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        // Clamping repeats the first and last rows. The box must hold at least one pixel.
        const Pixel* row = &At(box.x, box.y + Clamp(y - 1, 0, box.height - 1));
        framed.At(0, y) = row[0];
        std::copy_n(row, box.width, &framed.At(1, y));
        framed.At(box.width + 1, y) = row[box.width - 1];
    }
    return framed;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace engine
