#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

NAMED_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
// The place in a rectangle, as fractions from its bottom left.
Vec2 AlignPoint(Align align);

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
    // A wrapped paragraph does not end in a line of one word, where a second one can join it without
    // taking another line.
    bool noLoneWord = false;

    // Cream.
    Label() { color = Color::Hex(0xfff6dd); }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) const override;
    Rect Bounds() const override;

    // At the full size: the width without wrapping, and the height when wrapped to the node's width.
    Vec2 PreferredSize() const;
    std::string PlainText() const;
    // The lines as drawn, without tags.
    std::vector<std::string> Lines() const;
    // Whether the text is too large for the node even at `minSize`.
    bool Overflows() const;
    // The height of its smallest letter as drawn, in the pixels of the world (the canvas, for the UI): after
    // shrinking to fit and every parent's scale.
    float DrawnSize() const;
    // The rectangle that its letters take, in the same pixels.
    Rect DrawnRect() const;

private:
    // The text as it was last set, with everything that it depended on.
    struct Typeset {
        std::string text;
        Font font = Font::Body;
        float size = 0;
        float minSize = 0;
        bool wrap = false;
        bool noLoneWord = false;
        Vec2 box{0, 0};

        std::vector<Letter> letters;
        // At the full size, and then drawn at `scale`.
        TextBlock block;
        float scale = 1;
        Vec2 preferred{0, 0};
        bool overflows = false;
    };

    const Typeset& Current() const;
    // The text's own rectangle in the node's space.
    Rect TextRect(const Typeset& set) const;

    mutable Typeset typeset_;
};

}  // namespace engine
