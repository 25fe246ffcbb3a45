#pragma once

#include <span>

#include "engine/render/sprite.h"

namespace engine {

// How a picture is coloured.
struct Look {
    Color color;
    bool additive = false;
    bool grey = false;
    // Where a bright diagonal band stands, 0..1; none at either end.
    float shine = 0;
};

struct Vertex {
    // World coordinates.
    Vec2 position;
    // Fractions of the picture, from its bottom left.
    Vec2 uv;
    Color color;
};

enum class Font;

// What a `Graphic` draws with. The nodes' tints, the groups' alpha and the clipping are applied for it.
class Painter {
public:
    // The part `uv` of the picture over `area`, a rectangle in the space of `transform`. None draws white.
    virtual void Quad(Sprite sprite, const Transform& transform, const Rect& area, const Look& look,
                      const Rect& uv = {{0, 0}, {1, 1}}) = 0;
    // Three vertices each. `scale` is roughly how many canvas pixels one pixel of the picture covers.
    virtual void Triangles(Sprite sprite, std::span<const Vertex> vertices, const Look& look,
                           float scale = 1) = 0;
    // One character with its pen on the baseline at `pen`, thickened by `outline` pixels all round.
    virtual void Glyph(Font font, char32_t character, float size, float outline, const Transform& transform,
                       Vec2 pen, Color color) = 0;

protected:
    ~Painter() = default;
};

}  // namespace engine
