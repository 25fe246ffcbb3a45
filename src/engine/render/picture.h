#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a `Sprite` points at: an SVG file as read, with its base and recolouring worked in.
struct Picture {
    // Pixels that keep their size when the picture is stretched.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    struct Part;

    std::string path;
    // Pixels.
    Vec2 size{0, 0};
    // Pixels from the bottom left.
    Vec2 pivot{0, 0};
    Borders slice;
    // The moving parts of a cut-out, back to front.
    std::vector<Part> parts;
    // The SVG elements that draw it.
    std::string markup;
    // No two pictures of one process share it.
    int id = 0;

    bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
    // Pixels, with the pivot at the origin.
    Rect Area() const { return {-pivot, size - pivot}; }
};

struct Picture::Part {
    // Empty for shapes outside any named group, which stay on the rig.
    std::string name;
    // An index into `parts`, or -1 for the rig.
    int parent = -1;
    bool hidden = false;
    // As large as the whole, with the part's own pivot.
    Picture picture;
};

}  // namespace engine
