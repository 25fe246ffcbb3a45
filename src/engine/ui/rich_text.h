#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

// How a `Label` reads and sets its text. Lengths are pixels.
namespace engine {

struct Letter {
    char32_t code;
    float size;
    // Set inside a colour tag.
    std::optional<Color> color;
    float advance;
    // Against the letter before, when that is on the same line.
    float kerning;
};

struct TextLine {
    // Indices of its letters; `end` is one past the last.
    int begin;
    int end;
    float width;
    // Below the top of the block. The line's capitals stand in the middle of its height.
    float baseline;
};

struct TextBlock {
    std::vector<TextLine> lines;
    Vec2 size{0, 0};
};

// A line's height for a font size of 1.
inline constexpr float kLineHeight = 1.2f;

// What only looks like a tag stays as text, and bytes that are no UTF-8 become question marks.
std::vector<Letter> ReadRichText(std::string_view text, Font font, float size);
std::string WithoutTags(std::string_view text);
// Breaks at line feeds, and at blanks where a line would pass `width`; never inside a word. With
// `noLoneWord`, a paragraph that would end in a line of one word carries a second word down to it, as long as
// that takes no more lines.
TextBlock BreakLines(const std::vector<Letter>& letters, Font font, float width, bool noLoneWord = false);

}  // namespace engine
