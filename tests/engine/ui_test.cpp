/*
 * Builds nodes from short YAML texts, lets layouts, labels and images work on them, and compares
 * the results with positions and sizes worked out by hand. Layout results are read from the nodes
 * themselves. What a label or an image paints is caught by a painter that stores the calls instead
 * of drawing, so a test can look at single letters, quads and vertices. Coordinates have y
 * pointing up.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Draws the graphic once, on construction, and keeps what it was handed. A later change to the
// graphic needs a new recorder, which is why the tests build a fresh one for each look.
struct Recorder : Painter {
    struct Character {
        char32_t code;
        float size;
        float outline;
        Vec2 pen;
        Color color;
    };
    List<Character> characters;
    List<Rect> quads;
    List<Vertex> vertices;

    explicit Recorder(const Graphic& graphic) { graphic.Draw(*this); }
    void Quad(Sprite, const Transform&, const Rect& area, const Look&, const Rect&) override {
        quads.push_back(area);
    }
    void Triangles(Sprite, std::span<const Vertex> fan, const Look&, float) override {
        // Replaces the previous fan, while quads and characters pile up in drawing order.
        vertices.assign(fan.begin(), fan.end());
    }
    void Glyph(Font, char32_t code, float size, float outline, const Transform&, Vec2 pen,
               Color color) override {
        characters.push_back({code, size, outline, pen, color});
    }
};

using Layouts = EngineTest;
using Labels = EngineTest;
using Images = EngineTest;

TEST_F(Layouts, ARowSkipsHiddenAndDyingChildren) {
    const auto row = Make(R"(
RowLayout: {spacing: 10, padding: 5, fitWidth: true, align: Top}
size: [0, 100]
children:
  - {name: a, size: [100, 40]}
  - {name: hidden, size: 500, active: false}
  - {name: b, size: [50, 20], pivot: [0, 1], anchor: top-left}
  - {name: dying, size: 500}
)");
    row->Find("dying")->Destroy();
    Layout::Rebuild(*row);
    // Only a and b count: 5 + 100 + 10 + 50 + 5 = 170. The height stays 100, since only the width
    // is fitted.
    EXPECT_EQ(row->Size(), Vec2(170, 100));
    // Measured from the row's centre: the content starts at x = -85 + 5 = -80 and y = 50 - 5 = 45,
    // so the centre of a is (-80 + 50, 45 - 20). The next child starts at -80 + 100 + 10 = 30, and
    // b, with its pivot at its top left corner, stands right there whatever its anchor.
    EXPECT_EQ(row->Find("a")->LocalPosition(), Vec2(-30, 25));
    EXPECT_EQ(row->Find("b")->LocalPosition(), Vec2(30, 45));
}

TEST_F(Layouts, NestedOnesSettleInOneFrame) {
    const auto column = Make(R"(
ColumnLayout: {fitHeight: true}
pivot: [0.5, 1]
children:
  - name: grid
    size: [330, 0]
    GridLayout: {cell: 100, spacing: 10, fitHeight: true, align: TopLeft}
    children: [{size: 80, repeat: 4}]
  - {name: footer, size: 60}
)");
    Frames(1);
    // Three cells fit across 330 (3 * 100 + 2 * 10 = 320), so four children make two rows, 210
    // high, and the footer adds 60. The column's height depends on the grid's, and both must be
    // right after a single frame.
    EXPECT_EQ(column->Size().y, 270);
    EXPECT_EQ(column->Find("grid")->Child(2).Position(), Vec2(105, -50));
    // The fourth cell opens the second row: x = -165 + 50 and y = -(100 + 10 + 50).
    EXPECT_EQ(column->Find("grid")->Child(3).Position(), Vec2(-115, -160));
    EXPECT_EQ(column->Find("footer")->Position(), Vec2(0, -240));
}

TEST_F(Labels, TagsAreForgiving) {
    const auto label = Make("Label: {}")->Get<Label>();
    // Unclosed tags and stray closing ones vanish, and names may be quoted or capitalised. What is
    // no valid tag stays as text: a bare sign, an unknown colour, a negative size, a tag without
    // its end.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>a</color><#00ff0080>b<size=20>c", "abc"},
        {"a</color></size>b<color=\"Red\">c", "abc"},
        {"1 < 2 <color=red>> 0", "1 < 2 > 0"},
        {"<color=nonsense>a<size=-3><color", "<color=nonsense>a<size=-3><color"},
    };
    for (const auto& [text, plain] : cases) {
        label->text = text;
        EXPECT_EQ(label->PlainText(), plain);
    }
}

TEST_F(Labels, TagsNestAndFadeWithTheLabel) {
    const auto label = Make("Label: {outline: 0}")->Get<Label>();
    // Closing the inner tags brings back the outer red and the label's own size, 40. The last byte
    // begins a UTF-8 sequence that never ends, and is drawn as a question mark.
    label->text = "<#ff0000>ệ<color=#0000ff><size=20>b</size></color>c</color>\xe1";
    label->color = colors::kWhite.WithAlpha(0.5f);
    const auto drawn = Recorder(*label).characters;
    ASSERT_EQ(drawn.Count(), 4);
    EXPECT_EQ(drawn[0].code, U'ệ');
    EXPECT_EQ(drawn[1].color, Color::Hex(0x0000ff, 0.5f));
    EXPECT_EQ(drawn[1].size, 20);
    EXPECT_EQ(drawn[2].color, Color::Hex(0xff0000, 0.5f));
    EXPECT_EQ(drawn[2].size, 40);
    EXPECT_EQ(drawn[3].code, U'?');
    EXPECT_EQ(drawn[3].color, label->color);
}

TEST_F(Labels, CapitalsStandInTheMiddleWithEveryOutlineUnderneath) {
    const auto drawn = Recorder(*Make("{size: [300, 100], Label: {text: HI}}")->Get<Label>()).characters;
    // Two letters give four glyphs: both outlines come first, then both fills, so no outline
    // covers a neighbouring letter.
    ASSERT_EQ(drawn.Count(), 4);
    EXPECT_EQ(drawn[1].outline, 4);
    EXPECT_EQ(drawn[2].outline, 0);
    EXPECT_NEAR(drawn[2].pen.y, -FontMetrics::CapHeight(Font::Body, 40) / 2, 0.01f);
}

TEST_F(Labels, WrapThenShrinkThenOverflow) {
    const auto label =
        Make("{size: [0, 48], Label: {text: mmmm mmmm, outline: 0}, FitLabel: {}}")->Get<Label>();
    const float width = label->PreferredSize().x;
    Frames(1);
    EXPECT_EQ(label->node->Size(), Vec2(width, 48));

    label->node->SetSize({width * 0.75f, 100});
    // Two lines of 48 each; the preferred width is still that of the unwrapped text.
    EXPECT_EQ(label->PreferredSize(), Vec2(width, 96));
    EXPECT_EQ(Recorder(*label).characters[4].pen.x, Recorder(*label).characters[0].pen.x);

    label->node->SetSize({width * 0.75f, 48});
    // At 40 * 0.75 = 30 the text fits on one line. Keeping two lines in a height of 48 would have
    // meant size 20.
    EXPECT_EQ(Recorder(*label).characters[0].size, 30);
    EXPECT_FALSE(label->Overflows());

    label->text = "mmmmmmmmmmmmmmmm";
    // Shrinking stops at 22 here, so the long word sticks out and the label reports it.
    EXPECT_FLOAT_EQ(Recorder(*label).characters[0].size, 22);
    EXPECT_TRUE(label->Overflows());
}

// What a reader sees: the smallest letter, after shrinking to fit, at every parent's scale.
TEST_F(Labels, TheDrawnSizeIsTheSmallestLetterShrunkAndScaled) {
    const Ref<Node> panel = Make("{size: 1000}");
    const std::string yaml =
        R"({size: [1000, 48], Label: {text: "mm <size=30>mm</size>", minSize: 1, wrap: false, outline: 0}})";
    const auto label = Make(yaml, panel.Get())->Get<Label>();
    EXPECT_EQ(label->DrawnSize(), 30);
    const float width = label->PreferredSize().x;

    label->node->SetSize({width / 2, 48});
    panel->SetScale(0.5f);
    // The painter gets the letter size before the parent's scale, so the 0.5 is applied by hand.
    EXPECT_FLOAT_EQ(label->DrawnSize(), Recorder(*label).characters[3].size * 0.5f);
    // Half the width halves the letters and the panel halves them again: 30 becomes about 7.5.
    EXPECT_NEAR(label->DrawnSize(), 30 * 0.5f * 0.5f, 0.5f);
    EXPECT_NEAR(label->DrawnRect().Size().x, width / 4, 1);
}

// In a box that shrinks them to four lines: each paragraph keeps its two lines.
TEST_F(Labels, NoParagraphEndsInALoneWordWhereASecondCanJoinIt) {
    const std::string modifier =
        "When HP is above 50%, increase ATK by <#7CDD30>30%</color>\nWhen HP is below 50%, increase "
        "movement speed by <#7CDD30>30%</color>";
    const struct {
        std::string text;
        bool noLoneWord;
        std::vector<std::string> lines;
    } cases[] = {
        {modifier,
         false,
         {"When HP is above 50%, increase ATK by", "30%", "When HP is below 50%, increase",
          "movement speed by 30%"}},
        {modifier,
         true,
         {"When HP is above 50%, increase ATK", "by 30%", "When HP is below 50%, increase",
          "movement speed by 30%"}},
        // No second word can come down without a line more.
        {"Go internationalisations counterrevolutionaries",
         true,
         {"Go internationalisations", "counterrevolutionaries"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text + (row.noLoneWord ? ", no lone word" : ""));
        const auto label = Make("{size: [676, 152], Label: {size: 38}}")->Get<Label>();
        label->noLoneWord = row.noLoneWord;
        label->text = row.text;
        // Only the first paragraph changes: "by" comes down to join "30%", while the second
        // already ends in several words. The lines come back without their tags.
        EXPECT_EQ(label->Lines(), row.lines);
    }
}

TEST_F(Labels, LinesAreReadBackInUtf8) {
    const auto label = Make("{size: [2000, 100], Label: {noLoneWord: true}}")->Get<Label>();
    // Holds characters of two, three and four bytes, and a tag in the middle of a line. The second
    // paragraph is a single word with nothing to join it, so it stays as it is.
    label->text = "Khi HP dưới 50%, <size=20>tốc độ</size> tăng 30%\n€𝄞";
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"Khi HP dưới 50%, tốc độ tăng 30%", "€𝄞"}));
}

TEST_F(Images, ASlicedBarKeepsItsEndsRound) {
    WriteContent("Test/Bar.svg",
                 R"(<svg width="60" height="60" viewBox="0 0 60 60" data-slice="20 20 20 20"></svg>)");
    const auto bar =
        Make("{size: [200, 20], pivot: [0, 0], Image: {sprite: Test/Bar, fill: Right}}")->Get<Image>();
    bar->fillAmount = 0.5f;
    const auto half = Recorder(*bar).quads;
    // The slices of 20 above and below need 40, but the bar is 20 high, so corners shrink to 10.
    // Half of 200 ends at x = 100, and the round end is drawn there, from 90 to 100, rather than
    // cut off.
    EXPECT_EQ(half.front().Size(), Vec2(10, 10));
    EXPECT_EQ(half.back().min, Vec2(90, 10));
    EXPECT_EQ(half.back().max, Vec2(100, 20));

    bar->fillAmount = 0.025f;
    // 200 * 0.025 = 5 is too narrow for two ends of 10, yet the bar must still stop at 5.
    EXPECT_NEAR(Recorder(*bar).quads.back().max.x, 5, 0.01f);
    bar->fillAmount = 0;
    EXPECT_TRUE(Recorder(*bar).quads.empty());
}

TEST_F(Images, ARoundFillSweepsFromTheTop) {
    const auto fan =
        Recorder(*Make("{size: 100, Image: {fill: Clockwise, fillAmount: 0.25}}")->Get<Image>()).vertices;
    EXPECT_LT(Distance(fan[1].position, {0, 50}), 0.01f);
    // The sweep passes through the box's corner; without this vertex the quarter would be cut off
    // along a diagonal.
    EXPECT_LT(Distance(fan[2].position, {50, 50}), 0.01f);
    EXPECT_LT(Distance(fan.back().position, {50, 0}), 0.01f);
}

}  // namespace
}  // namespace engine
