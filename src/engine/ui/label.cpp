/*
 * Lays out rich text inside its node and draws it. Current does the typesetting: it wraps the
 * text, shrinks it until it fits or reaches the smallest size, and keeps the result until the
 * text, the style or the node's size changes. Drawing and measuring read that one result, so they
 * agree with each other. Letters are kept in unshrunk units, and set.scale turns them into drawn
 * ones.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// With a little slack, so that a text fits a node of exactly its preferred size.
float LimitOf(float extent) {
    return extent > 0 ? extent + 0.1f : kNoLimit;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    // U+00E9 needs one trailing byte: 0xc0 | 3 gives 0xc3, then 0x80 | 0x29 gives 0xa9.
    constexpr unsigned char kLead[] = {0, 0xc0, 0xe0, 0xf0};
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLead[trailing] | (code >> (6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3f));
    }
}

Color Greyed(Color color) {
    // The weights add up to 1, so white stays white.
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

}  // namespace

REGISTER_COMPONENT(Label);

Vec2 AlignPoint(Align align) {
    // Values run row by row from the upper left: 0 gives (0, 1), and 5 gives (1, 0.5), the middle
    // of the right side.
    return Vec2(ToInt(align) % 3, 2 - ToInt(align) / 3) * 0.5f;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(text, font, size, minSize, outline, outlineColor, align, wrap, noLoneWord);
}

const Label::Typeset& Label::Current() const {
    Typeset& set = typeset_;
    const Vec2 box = node->Size();
    const bool sameLetters = set.text == text && set.font == font && set.size == size;
    if (sameLetters && set.box == box && set.minSize == minSize && set.wrap == wrap &&
        set.noLoneWord == noLoneWord)
        return set;

    // When just the box or the wrapping has changed, the parsed letters are used again. They are
    // moved out first, because the next line replaces the whole set.
    auto letters = sameLetters ? std::move(set.letters) : ReadRichText(text, font, size);
    set = {text, font, size, minSize, wrap, noLoneWord, box, std::move(letters), {}};
    if (size <= 0) return set;
    const Vec2 limit{LimitOf(box.x), LimitOf(box.y)};
    // Broken without a limit first, to learn the preferred width; the height is taken after
    // wrapping. The shrinking below touches neither.
    set.block = BreakLines(set.letters, font, kNoLimit);
    set.preferred.x = set.block.size.x;
    if (wrap && set.preferred.x > limit.x) set.block = BreakLines(set.letters, font, limit.x, noLoneWord);
    set.preferred.y = set.block.size.y;

    // The air above the first line and below the last may stick out.
    const Vec2 air{0, size * (kLineHeight - 1)};
    const float smallest = std::max(minSize, 1.f);
    // The size falls by 1 a round and stops at exactly the smallest: from 20 with a minimum of
    // 17.5 it tries 19, 18 and 17.5. What is still too big then is kept and marked as overflowing.
    for (float tried = size;;) {
        const Vec2 needed = (set.block.size - air) * set.scale;
        set.overflows = needed.x > limit.x || needed.y > limit.y;
        if (!set.overflows || tried <= smallest) return set;
        tried = std::max(tried - 1, smallest);
        set.scale = tried / size;
        // The letters keep their full size, so the limit grows instead: a limit of 100 at scale
        // 0.5 breaks lines at 200.
        if (wrap) set.block = BreakLines(set.letters, font, limit.x / set.scale, noLoneWord);
    }
}

Rect Label::TextRect(const Typeset& set) const {
    const Rect rect = node->LocalRect();
    const Vec2 extent = set.block.size * set.scale;
    // A text larger than the node leaves negative room, so a centred one sticks out equally on
    // both sides.
    const Vec2 corner = rect.min + (rect.Size() - extent) * AlignPoint(align);
    return {corner, corner + extent};
}

void Label::Draw(Painter& painter) const {
    const Typeset& set = Current();
    const Rect rect = TextRect(set);
    const Transform& transform = node->WorldTransform();
    const auto drawLetters = [&](float thickening, auto colorOf) {
        for (const TextLine& line : set.block.lines) {
            const float indent = (set.block.size.x - line.width) * AlignPoint(align).x;
            Vec2 pen{rect.min.x + indent * set.scale, rect.max.y - line.baseline * set.scale};
            for (int i = line.begin; i < line.end; ++i) {
                const Letter& letter = set.letters[i];
                if (i > line.begin) pen.x += letter.kerning * set.scale;
                if (letter.code != U' ') {
                    // A letter with its own colour takes the label's alpha but not its tint, so it
                    // still fades with the label.
                    const Color fill =
                        letter.color ? *letter.color * colors::kWhite.WithAlpha(color.a) : color;
                    painter.Glyph(font, letter.code, letter.size * set.scale, thickening, transform, pen,
                                  colorOf(fill));
                }
                pen.x += letter.advance * set.scale;
            }
        }
    };
    // Every outline first, or each would cut into the letter before it.
    if (outline > 0) {
        drawLetters(outline * set.scale,
                    [&](Color fill) { return outlineColor.WithAlpha(outlineColor.a * fill.a); });
    }
    drawLetters(0, [&](Color fill) { return grey ? Greyed(fill) : fill; });
}

Rect Label::Bounds() const {
    const Rect rect = TextRect(Current());
    // Stacked accents rise above their line.
    const float margin = outline + size / 4;
    return node->WorldTransform().Bounds({rect.min - margin, rect.max + margin});
}

Vec2 Label::PreferredSize() const {
    return Current().preferred;
}

std::string Label::PlainText() const {
    return WithoutTags(text);
}

std::vector<std::string> Label::Lines() const {
    const Typeset& set = Current();
    std::vector<std::string> lines;
    for (const TextLine& line : set.block.lines) {
        std::string& plain = lines.emplace_back();
        for (int i = line.begin; i < line.end; ++i) {
            AppendUtf8(plain, set.letters[i].code);
        }
    }
    return lines;
}

bool Label::Overflows() const {
    return Current().overflows;
}

float Label::DrawnSize() const {
    const Typeset& set = Current();
    float smallest = size;
    // Letters may have sizes of their own; the smallest counts, on the axis that is scaled least.
    for (const Letter& letter : set.letters) {
        smallest = std::min(smallest, letter.size);
    }
    const Transform& transform = node->WorldTransform();
    return smallest * set.scale * std::min(Length(transform.x), Length(transform.y));
}

Rect Label::DrawnRect() const {
    return node->WorldTransform().Bounds(TextRect(Current()));
}

}  // namespace engine
