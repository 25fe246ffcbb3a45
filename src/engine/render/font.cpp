/*
 * Measures and rasterises text with SDL_ttf from two typefaces, both opened when either is first
 * needed. Each `Face` keeps one handle at a fixed size for measures, held as fractions of the font
 * size, and another that is resized for drawing. `FaceFor` picks the face both when advancing and
 * when rasterising, so the widths belong to the glyphs that appear. A rasterised glyph is then
 * thickened by its outline.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <utility>

#include "engine/render/bitmap.h"

namespace engine {
namespace {

struct FaceFile {
    const char* file;
    const char* package;
};
// In the order of `Font`.
constexpr std::array<FaceFile, 2> kFaceFiles{{
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf", "fonts-league-spartan"},
}};
// The library measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int kMeasuringSize = 1000;

struct GlyphBox {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;

    GlyphBox(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
    }
};

// One typeface. Its measures are fractions of the font size.
class Face {
public:
    explicit Face(const FaceFile& source) : measuring_(Open(source)), drawing_(Open(source)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character); }

    float Advance(char32_t character) {
        const auto [entry, isNew] = advances_.try_emplace(character);
        if (isNew) entry->second = GlyphBox(measuring_.get(), character).advance / float{kMeasuringSize};
        return entry->second;
    }

    // These fonts kern only when text is shaped, so the pair is measured whole. The bars keep overhanging
    // ink out of the widths, and their own kerning cancels.
    float Kerning(char32_t a, char32_t b) {
        // `a` fills the upper half of the key, so the same pair in reverse has an entry of its
        // own. Characters above 0xffff do not fit the 16-bit text of `Width` and stay at 0.
        const auto [entry, isNew] = kernings_.try_emplace(uint64_t{a} << 32 | b);
        if (isNew && std::max(a, b) <= 0xffff) {
            // The advances cancel and the pair's adjustment remains: widths of 1760, 1100, 1200
            // and 500 give -40, stored as -0.04.
            const int kerning = Width({'|', Uint16(a), Uint16(b), '|'}) - Width({'|', Uint16(a), '|'}) -
                                Width({'|', Uint16(b), '|'}) + Width({'|', '|'});
            entry->second = kerning / float{kMeasuringSize};
        }
        return entry->second;
    }

    float CapHeight() const { return capHeight_; }

    GlyphBitmap Draw(char32_t character, int size) {
        TTF_Font* font = drawing_.get();
        if (std::exchange(drawingSize_, size) != size) TTF_SetFontSize(font, size);
        const GlyphBox box(font, character);
        // The pen is measured from the bitmap's top left: ink that starts 3 pixels left of the pen
        // puts it at x = 3, and ink above the ascent pushes the baseline down.
        return {Bitmap::Adopt(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})),
                Vec2(std::max(0, -box.left), std::max(TTF_FontAscent(font), box.top))};
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Handle Open(const FaceFile& source) {
        if (!TTF_WasInit()) TTF_Init();
        Handle font(TTF_OpenFont(source.file, kMeasuringSize), TTF_CloseFont);
        if (!font) {
            throw std::runtime_error(
                fmt::format("cannot open the font {}: install the package {}", source.file, source.package));
        }
        // Unhinted shapes keep their proportions from size to size, so measures taken at 1000 hold
        // for the size drawn.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    // Takes four characters at most: unfilled places are 0, and the library needs one to end the
    // text.
    int Width(std::array<Uint16, 5> text) const {
        int width = 0;
        TTF_SizeUNICODE(measuring_.get(), text.data(), &width, nullptr);
        return width;
    }

    Handle measuring_;
    Handle drawing_;
    int drawingSize_ = kMeasuringSize;
    // Must stay declared after `measuring_`, which it reads while the object is built.
    float capHeight_ = GlyphBox(measuring_.get(), 'H').top / float{kMeasuringSize};
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, float> kernings_;
};

Face& FaceOf(Font font) {
    static std::array<Face, 2> faces{Face(kFaceFiles[0]), Face(kFaceFiles[1])};
    return faces[ToInt(font)];
}

// The other face stands in for a character that this one lacks.
Face& FaceFor(Font font, char32_t character) {
    Face& own = FaceOf(font);
    // ASCII skips the search and stays with the face asked for, as does a character that neither
    // face has.
    if (character < 0x80 || own.Has(character)) return own;
    Face& other = FaceOf(font == Font::Body ? Font::Title : Font::Body);
    return other.Has(character) ? other : own;
}

// Every pixel on the shape's edge stamps a disc; its own coverage says how far in the true edge lies.
Bitmap Thickened(const Bitmap& shape, float radius, int margin) {
    const int side = 2 * margin + 1;
    std::vector<int> disc(side * side);
    for (int i = 0; i < side * side; ++i) {
        // How much coverage an offset adds or takes: for a radius of 2, 255 at distance 1, 0 at 2
        // and -255 at 3. An edge pixel covered by 128 therefore leaves 128 two pixels away.
        disc[i] = RoundToInt(255 * (radius - Length(Vec2(i % side - margin, i / side - margin))));
    }
    const auto isSolid = [&shape](int x, int y) {
        return x >= 0 && y >= 0 && x < shape.width && y < shape.height && shape.At(x, y).a == 255;
    };
    Bitmap thick(shape.width + 2 * margin, shape.height + 2 * margin);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int cover = shape.At(x, y).a;
            if (cover == 0) continue;
            // Pixels with four solid neighbours fill only their own place. With an outline of 0
            // all do, and the shape is copied as it is.
            const bool inside =
                isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            const int reach = inside || radius <= 0 ? 0 : margin;
            for (int row = margin - reach; row <= margin + reach; ++row) {
                for (int column = margin - reach; column <= margin + reach; ++column) {
                    const auto value = static_cast<uint8_t>(Clamp(disc[row * side + column] + cover, 0, 255));
                    Bitmap::Pixel& pixel = thick.At(x + column, y + row);
                    // The strongest stamp wins, as adding up overlapping ones would swell the soft
                    // edge. All four channels match: white premultiplied by its alpha.
                    if (value > pixel.a) pixel = {value, value, value, value};
                }
            }
        }
    }
    return thick;
}

}  // namespace

float FontMetrics::Advance(Font font, char32_t character, float size) {
    return FaceFor(font, character).Advance(character) * size;
}

float FontMetrics::Kerning(Font font, char32_t before, char32_t character, float size) {
    if (before < ' ' || character < ' ') return 0;
    Face& face = FaceFor(font, character);
    // A pair drawn from two faces is not kerned. Each face is a single object, so addresses tell
    // them apart.
    return &face == &FaceFor(font, before) ? face.Kerning(before, character) * size : 0;
}

float FontMetrics::CapHeight(Font font, float size) {
    return FaceOf(font).CapHeight() * size;
}

GlyphBitmap GlyphBitmap::Rasterise(Font font, char32_t character, int size, float outline) {
    const GlyphBitmap glyph = FaceFor(font, character).Draw(character, size);
    // A stamp reaches less than `outline` + 1 pixels, so this margin holds it: 1.5 gives 3.
    const int margin = static_cast<int>(outline) + 2;
    return {Thickened(glyph.bitmap, outline, margin), glyph.pen + Vec2(margin, margin)};
}

const char* FontFile(Font font) {
    return kFaceFiles.at(static_cast<size_t>(font)).file;
}

}  // namespace engine
