/*
 * Loads small SVG files as sprites and checks what comes of them: pixels, pivot, the node tree a
 * cutout makes of its groups, and the error a bad file throws. The fixture's helper writes a file
 * and loads it in the same call, so a picture that names a base needs that base written first. The
 * last test compares glyph rasters and metrics of the two fonts.
 */
#include "engine/render/picture.h"

#include "engine/core/text.h"
#include "engine/io/content.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphic.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Pictures : public EngineTest {
protected:
    Sprite Write(const std::string& name, const std::string& attributes, const std::string& elements) {
        WriteContent("Pictures/" + name + ".svg",
                     fmt::format("<svg width='40' height='20' viewBox='0 0 40 20' {}>\n{}\n</svg>",
                                 attributes, elements));
        return Sprite::Load("Pictures/" + name);
    }
};

std::string ColourAt(const Bitmap& bitmap, int x, int y) {
    const Bitmap::Pixel pixel = bitmap.At(x, y);
    // Eight hex digits, rrggbbaa, so 00000000 is a fully transparent pixel.
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

TEST_F(Pictures, EveryOneInTheContentLoadsAndShowsSomething) {
    for (const std::string& path : Content::Paths("", ".svg")) {
        const Picture& picture = *Sprite::Load(path).GetPicture();
        EXPECT_GT(Bitmap::Rasterise(picture, 32, 32).Ink().width, 0) << path;
    }
}

TEST_F(Pictures, AMistakeIsNamedWithItsFileAndLine) {
    const struct {
        std::string name, attributes, elements, message;
    } cases[] = {
        {"Unclosed", "", "<g>", "Unclosed.svg:3: mismatched tag"},
        {"Use", "", "<g>\n<use/></g>", "Use.svg:3: <use> is not drawn"},
        {"Filter", "", "<g filter='url(#a)'/>", "Filter.svg:2: filter is not drawn"},
        {"Orphan", "data-base='Nowhere'", "", "Orphan.svg:1: no base picture Nowhere"},
        {"Self", "data-base='Pictures/Self'", "", "Self.svg:1: the picture is its own base"},
        {"Parent", "", "<g id='a' data-parent='b'/>", "Parent.svg:2: no parent part b"},
        {"Ring", "", "<g id='a' data-parent='b'/><g id='b' data-parent='a'/>",
         "Ring.svg:2: part b is its own parent"},
        {"Pivot", "data-pivot='3'", "", "Pivot.svg:1: data-pivot needs 2 numbers"},
        {"Slice", "data-slice='30 0 30 0'", "", "Slice.svg:1: data-slice does not fit"},
    };
    // The slice case fails because its two 30s total 60, more than either side of the 40 by 20
    // picture.
    for (const auto& mistake : cases) {
        try {
            Write(mistake.name, mistake.attributes, mistake.elements);
            ADD_FAILURE() << mistake.name << " loaded";
        } catch (const ContentError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, mistake.message, error.what());
        }
    }
    // An absent file gives an empty sprite instead of an exception.
    EXPECT_FALSE(Sprite::Load("Pictures/Absent"));
}

TEST_F(Pictures, ARelativeSwapsColoursReplacesGroupsAndKeepsThePivot) {
    Write("Base", "data-pivot='10 15' fill='#ff0000'",
          "<g id='a'><rect width='10' height='20'/></g>"
          "<g id='b'><rect x='10' width='10' height='20' fill='#0000ff'/></g>"
          "<g id='c'><rect x='20' width='20' height='20'/></g>"
          "<g id='d' data-hidden='true'><rect width='40' height='20'/></g>");
    // Each colour is swapped once: the red of a becomes blue and is not carried on to green by the
    // second pair. The new c replaces the base's c whole, and its own red stays red.
    const Sprite relative =
        Write("Relative", "data-base='Pictures/Base' data-recolour='#ff0000=#0000ff #0000ff=#00ff00'",
              "<g id='c'><rect x='20' width='10' height='20' fill='#ff0000'/></g>");
    // SVG counts y downwards and the pivot counts it upwards: 20 - 15 = 5.
    EXPECT_EQ(relative.GetPicture()->pivot, Vec2(10, 5));
    const Bitmap bitmap = Bitmap::Rasterise(*relative.GetPicture(), 40, 20);
    EXPECT_EQ(ColourAt(bitmap, 5, 10), "0000ffff");
    EXPECT_EQ(ColourAt(bitmap, 15, 10), "00ff00ff");
    EXPECT_EQ(ColourAt(bitmap, 25, 10), "ff0000ff");
    EXPECT_EQ(ColourAt(bitmap, 35, 10), "00000000");
}

TEST_F(Pictures, ACutoutBuildsItsPartsOnceEvenWhenCopiedAlive) {
    Write("Rig", "data-pivot='20 20'",
          "<g id='wing' data-pivot='4 4' data-parent='body' data-hidden='true'/><g id='body' data-pivot='20 "
          "12'/>");
    const Ref<Node> copy = Instantiate(*Make("Cutout: {art: Pictures/Rig}"));
    // A copy that built its parts again beside the copied ones would have more than this one
    // child, body.
    EXPECT_EQ(copy->Find("rig")->ChildCount(), 1);
    const Ref<Node> wing = copy->Find("rig/body/wing");
    // In picture units with y up, from the parent's pivot: 4 - 20 = -16 and 12 - 4 = 8. The world
    // position is taken from the picture's pivot at 160 picture units to a world unit: -16 / 160 =
    // -0.1 and (20 - 4) / 160 = 0.1.
    EXPECT_EQ(wing->LocalPosition(), Vec2(-16, 8));
    EXPECT_NEAR(Distance(wing->Position(), {-0.1f, 0.1f}), 0, 1e-5f);
    EXPECT_FALSE(wing->IsActive());

    copy->Get<Cutout>()->SetArt(Write("OtherRig", "", "<g id='tail'/>"));
    EXPECT_FALSE(wing);
    EXPECT_TRUE(copy->Find("rig/tail"));
}

TEST(Fonts, BothDrawVietnameseAndMoneyAndKern) {
    for (Font font : {Font::Body, Font::Title}) {
        const auto ink = [font](char32_t character) {
            std::string alphas;
            for (Bitmap::Pixel pixel : GlyphBitmap::Rasterise(font, character, 24, 0).bitmap.pixels) {
                alphas += static_cast<char>(pixel.a);
            }
            return alphas;
        };
        // Only the body face has the last one.
        for (char32_t character : std::u32string(U"ẤỆữợđĐ€₫×∞")) {
            EXPECT_NE(ink(character), ink(U'\u4e00')) << int(character);
        }
        EXPECT_LT(FontMetrics::Kerning(font, 'A', 'V', 100), -1);
        EXPECT_NEAR(FontMetrics::CapHeight(font, 100), 70, 6);
    }
}

}  // namespace
}  // namespace engine
