/*
 * Reads tagged text into a flat list of letters, each with its own size and spacing, and then
 * breaks that list into lines. `ReadRichText` and `WithoutTags` take tags out through the same
 * `OpenTags`, so they agree on what a tag is. `BreakLines` walks the letters with `TakeLine`,
 * whose `next` says where to go on. The lines hold indices, so they mean something only together
 * with the same letters.
 */
#include "engine/ui/rich_text.h"

#include <bit>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;

// The tags that are open at a place in a text.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;

    // Takes a tag off the front of `text`, if one stands there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t close = text.find('>');
        // Nothing is removed unless the tag is understood; otherwise its bracket is read as an
        // ordinary letter.
        if (close == text.npos || !Apply(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = ToLower(Trim(tag.substr(0, equals)));
        // Without an equals sign the whole tag is the value, which is how a bare #ff0000 reaches
        // the colour parser.
        const std::string value = Replace(Trim(equals == tag.npos ? tag : tag.substr(equals + 1)), "\"", "");
        if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (name == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (name == "color" || name.starts_with('#')) {
            const auto color = Color::Parse(ToLower(value));
            if (!color) return false;
            colors.push_back(*color);
        } else if (name == "size") {
            const auto size = ParseFloat(value);
            // Written as a negation so that a NaN, which fails both comparisons, is refused too.
            if (!size || !(*size > 0 && *size <= kLargestSize)) return false;
            sizes.push_back(*size);
        } else {
            return false;
        }
        return true;
    }
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: none for ASCII, one for a stray
    // continuation byte. The bytes C3 A9 have two, so the mask 0x1f keeps 3, and 3 << 6 | 0x29
    // makes 0xe9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it is read again as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

// The line that begins at `begin`, still without its baseline; `next` is where the one after it begins.
TextLine TakeLine(const std::vector<Letter>& letters, int begin, float width, int& next) {
    const int count = static_cast<int>(letters.size());
    TextLine line{begin, begin, 0, 0};
    // The line as far as its last complete word, to fall back to. With room for "one two" in "one
    // two three", passing the width inside "three" returns letters 0 up to 7 and sets `next` to 8.
    TextLine wholeWords = line;
    int wordStart = begin;
    for (; line.end < count && letters[line.end].code != U'\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        const bool blank = letter.code == U' ';
        if (blank && line.end > wordStart) wholeWords = line;
        if (blank) wordStart = line.end + 1;
        line.width += letter.advance + (line.end > begin ? letter.kerning : 0);
        // Blanks may hang over the edge. A first word wider than the line runs on past it, as
        // there is nothing to fall back to.
        if (!blank && line.width > width && wholeWords.end > begin) {
            next = wordStart;
            return wholeWords;
        }
    }
    next = line.end + 1;
    return line.width > width && wordStart == line.end ? wholeWords : line;
}

bool EndsParagraph(const std::vector<Letter>& letters, int end) {
    return end >= static_cast<int>(letters.size()) || letters[end].code == U'\n';
}

// The lines of the paragraph that begins at `begin`.
std::vector<TextLine> ParagraphLines(const std::vector<Letter>& letters, int begin, float width) {
    std::vector<TextLine> lines;
    do {
        lines.push_back(TakeLine(letters, begin, width, begin));
    } while (!EndsParagraph(letters, lines.back().end));
    return lines;
}

bool HoldsOneWord(const std::vector<Letter>& letters, const TextLine& line) {
    return std::none_of(letters.begin() + line.begin, letters.begin() + line.end,
                        [](const Letter& letter) { return letter.code == U' '; });
}

// At most `width`: a little less than the line before a lone last word, when that carries a word down to it
// and takes no more lines.
float WidthWithoutLoneWord(const std::vector<Letter>& letters, int begin, float width) {
    const std::vector<TextLine> lines = ParagraphLines(letters, begin, width);
    if (lines.size() < 2 || !HoldsOneWord(letters, lines.back()) || HoldsOneWord(letters, lines.end()[-2]))
        return width;
    const float narrower = lines.end()[-2].width - 0.5f;
    return ParagraphLines(letters, begin, narrower).size() == lines.size() ? narrower : width;
}

}  // namespace

std::vector<Letter> ReadRichText(std::string_view text, Font font, float size) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        Letter letter{TakeCharacter(text), tags.sizes.empty() ? size : tags.sizes.back(), std::nullopt, 0, 0};
        if (letter.code == U'\r') continue;
        if (letter.code == U'\t') letter.code = U' ';
        if (!tags.colors.empty()) letter.color = tags.colors.back();
        if (letter.code != U'\n') {
            letter.advance = FontMetrics::Advance(font, letter.code, letter.size);
            if (!letters.empty()) {
                letter.kerning = FontMetrics::Kerning(font, letters.back().code, letter.code, letter.size);
            }
        }
        letters.push_back(letter);
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

TextBlock BreakLines(const std::vector<Letter>& letters, Font font, float width, bool noLoneWord) {
    TextBlock block;
    float paragraphWidth = width;
    for (int next = 0; next < static_cast<int>(letters.size());) {
        const bool beginsParagraph = next == 0 || letters[next - 1].code == U'\n';
        if (noLoneWord && beginsParagraph) paragraphWidth = WidthWithoutLoneWord(letters, next, width);
        TextLine line = TakeLine(letters, next, paragraphWidth, next);
        // An empty line has nothing for the loop below and takes its height from its line feed.
        float size = letters[line.begin].size;
        for (int i = line.begin; i < line.end; ++i) {
            size = std::max(size, letters[i].size);
        }
        // `block.size.y` is still the top of this line here. At size 40 the line is 48 high; were
        // its capitals 28 high, the baseline would lie 38 down, leaving 10 above and below them.
        line.baseline = block.size.y + (size * kLineHeight + FontMetrics::CapHeight(font, size)) / 2;
        block.size = {std::max(block.size.x, line.width), block.size.y + size * kLineHeight};
        block.lines.push_back(line);
    }
    return block;
}

}  // namespace engine
