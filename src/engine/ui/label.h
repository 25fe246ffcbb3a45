#pragma once

#include "engine/render/font.h"
#include "engine/render/graphic.h"

namespace engine {

NAMED_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Text in its node's rectangle: it wraps, and shrinks as far as `minSize` to fit. An axis without a size sets
// no limit. Tags: <color=#rrggbb>, with alpha or by name, <#rrggbb>, <size=n>. On the battlefield, scale its
// node by 1 / kPixelsPerUnit.
class Label : public Graphic {
public:
    std::string text;
    Font font = Font::Body;
    // Pixels.
    float size = 40;
    float minSize = 22;
    float outline = 4;
    Color outlineColor = Color::Hex(0x2b1d3a);
    Align align = Align::Center;
    bool wrap = true;

    // Cream.
    Label() { color = Color::Hex(0xfff6dd); }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    // At the full size: the width without wrapping, and the height when wrapped to the node's width.
    Vec2 PreferredSize() const;
    std::string PlainText() const;
};

}  // namespace engine
