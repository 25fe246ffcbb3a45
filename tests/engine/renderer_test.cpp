/*
 * Builds small scenes, draws them with an offscreen renderer and compares single pixels of the
 * result. A shot goes through a PNG file and back into a bitmap, which the pixel look-up then
 * reads, so each check sees the latest shot and not the current scene. Drawing does not run a
 * frame: scene changes that need one must get it before the shot. Two tests look closer at the
 * texture cache, one directly and one by comparing a long-used renderer with a new one.
 */
#include "engine/render/renderer.h"

#include <SDL2/SDL_image.h>

#include <thread>

#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/effects.h"
#include "engine/render/textures.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The screen is 540 x 960 pixels here; points are given from its middle, y up. A unit is 80 of them.
class Drawing : public EngineTest {
protected:
    explicit Drawing(int width = 540) : renderer({.width = width, .offscreen = true}) {
        // The visible square is half as wide as the picture. At 160 picture units to a world unit
        // it is 40 pixels wide on the screen, reaching 20 to each side of its centre.
        WriteContent("Drawing/Square.svg",
                     "<svg width='160' height='160' viewBox='0 0 160 160'>"
                     "<g id='body'><rect x='40' y='40' width='80' height='80' fill='#ffffff'/></g></svg>");
        Make("Camera: {background: '#000000'}");
    }

    void Shoot() {
        renderer.Draw();
        renderer.SavePng(folder.Path() + "/shot.png");
        shot = Bitmap::Adopt(IMG_Load((folder.Path() + "/shot.png").c_str()));
    }

    // One digit a channel, which forgives rounding: "f00" is red.
    std::string At(int x, int y) const {
        // Row 0 of the bitmap is the top, so y is turned over: (0, 0) reads column 270, row 480.
        const Bitmap::Pixel pixel = shot.At(270 + x, 480 - y);
        // Digit n covers the values from 17n - 4 to 17n + 12. So 102, which is 40% of 255, gives
        // 106 / 17 = 6.
        return fmt::format("{:x}{:x}{:x}", (pixel.r + 4) / 17, (pixel.g + 4) / 17, (pixel.b + 4) / 17);
    }

    Renderer renderer;
    Bitmap shot;
};

TEST_F(Drawing, OrderThenDepthThenTheTreeDecideWhatIsOnTopAndAllIsOneBatch) {
    const Ref<Node> scene = Make(R"(
children:
  - {order: 1, tint: '#ff0000', children: [{SpriteRenderer: {sprite: Drawing/Square}}]}
  - {z: -5, SpriteRenderer: {sprite: Drawing/Square, color: '#00ff00'}}
  - {at: [1, 1], z: -1, Cutout: {art: Drawing/Square, color: '#0000ff'}}
  - {at: [1, 1], SpriteRenderer: {sprite: Drawing/Square}}
  - {at: [-1, 0], SpriteRenderer: {sprite: Drawing/Square, color: '#ff0000'}}
  - {at: [-1, 0], SpriteRenderer: {sprite: Drawing/Square, color: '#00ff00', additive: true}}
  - {at: [2, 0], scale: 0, SpriteRenderer: {sprite: Drawing/Square}}
  - {at: [0, 2], scale: [-1, 1], SpriteRenderer: {sprite: Drawing/Square}}
  - {name: dying, at: [0, -1], SpriteRenderer: {sprite: Drawing/Square}}
  - {LineRenderer: {points: [[-2, -3], [2, -3]], width: 0.3, color: '#00ffff'}}
)");
    // The node is still in the scene when the shot is taken, as no frame follows, but it must not
    // be drawn any more.
    scene->Find("dying")->Destroy();
    Shoot();
    // The red square's order, inherited from its parent, beats the green one's nearer z of -5.
    EXPECT_EQ(At(0, 0), "f00");
    // At equal order the lower z is in front, so the blue cutout hides the white sprite that comes
    // later in the tree.
    EXPECT_EQ(At(80, 80), "00f");
    // Additive green over red gives yellow.
    EXPECT_EQ(At(-80, 0), "ff0");
    EXPECT_EQ(At(160, 0), "000");
    // A negative scale mirrors the square and must not make it vanish.
    EXPECT_EQ(At(0, 160), "fff");
    EXPECT_EQ(At(0, -80), "000");
    EXPECT_EQ(At(100, -240), "0ff");
    // Sprites, the cutout, the additive square and the line all go out in a single draw call.
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(Drawing, TheUiIsClippedFadedGreyedAndLifted) {
    Make(R"(
Canvas: {}
children:
  - {size: [100, 100], Canvas: {order: 1}, Image: {color: '#0000ff'}}
  - {size: [200, 200], Mask: {}, children: [{size: [400, 400], Image: {color: '#ff0000'}}]}
  - {at: [0, 400], CanvasGroup: {alpha: 0.4}, children: [{size: [100, 100], Image: {}}]}
  - {at: [0, -400], Button: {interactable: false}, children: [{size: [100, 100], Image: {color: '#00ff00'}}]}
)");
    // The highest order in the scene still leaves the sprite under the interface, or the middle
    // would be white.
    Make("{order: 99, SpriteRenderer: {sprite: Drawing/Square}}");
    Shoot();
    EXPECT_EQ(At(0, 0), "00f");
    // The canvas is 1080 units across 540 pixels, so the mask of 200 ends 50 pixels from the
    // middle: pixel 49 is the last one inside.
    EXPECT_EQ(At(49, 0), "f00");
    EXPECT_EQ(At(50, 0), "000");
    EXPECT_EQ(At(0, 200), "666");
    // The green image comes out with three equal channels because its button is off.
    EXPECT_EQ(At(0, -200), "999");
}

// Its parts are drawn wherever they are, until they are destroyed, also when that happens outside its tree.
TEST_F(Drawing, ACutoutDrawsThePartsItStillHas) {
    WriteContent("Drawing/Pair.svg",
                 "<svg width='160' height='80' viewBox='0 0 160 80'>"
                 "<g id='left'><rect width='80' height='80' fill='#ff0000'/></g>"
                 "<g id='right'><rect x='80' width='80' height='80' fill='#0000ff'/></g></svg>");
    const Ref<Node> figure = Make("Cutout: {art: Drawing/Pair}");
    Shoot();
    EXPECT_EQ(At(-20, 0), "f00");
    EXPECT_EQ(At(20, 0), "00f");

    const Ref<Node> elsewhere = Make("{at: [0, 2]}");
    // Passing true keeps the part where it is in the world, so the new parent's step from 2 to 3
    // lifts it by one unit, 80 pixels.
    figure->Find("rig/right")->SetParent(elsewhere.Get(), true);
    elsewhere->SetPosition({0, 3});
    Shoot();
    EXPECT_EQ(At(20, 0), "000");
    EXPECT_EQ(At(20, 80), "00f");

    // The part goes down with its new parent, outside the cutout's tree, and the cutout has to go
    // on drawing what is left.
    elsewhere->DestroyImmediate();
    Frames(1);
    Shoot();
    EXPECT_EQ(At(20, 80), "000");
    EXPECT_EQ(At(-20, 0), "f00");
    figure->Find("rig/left")->DestroyImmediate();
    Shoot();
    EXPECT_EQ(At(-20, 0), "000");
}

TEST_F(Drawing, AnEnlargedPictureIsSharpAndAnyEdgeIsFreeOfFringes) {
    const Ref<Node> square = Make("SpriteRenderer: {sprite: Drawing/Square}");
    // This shot makes a raster for the small size; the enlarged square must not be drawn from it.
    // At scale 4 its edge lies at 4 * 20 = 80 pixels.
    Shoot();
    square->SetScale(4);
    Shoot();
    EXPECT_EQ(At(79, 0), "fff");
    EXPECT_EQ(At(80, 0), "000");

    // White lies behind the white square, so a pixel that is not white can only come from the edge
    // of the turned square. That edge crosses this row about 92 pixels out (80 / cos 30), inside
    // the 150 that are read.
    Make("{order: -1, scale: 20, SpriteRenderer: {sprite: Drawing/Square}}");
    square->SetLocalRotation(30);
    Shoot();
    for (int x = 0; x < 150; ++x) {
        ASSERT_EQ(At(x, 0), "fff") << x;
    }
}

TEST_F(Drawing, ASmallPictureShownHugeIsRasterisedOnce) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
        Textures textures(software, [] {});
        textures.BeginFrame(1);
        WriteContent("Drawing/Dot.svg",
                     "<svg width='4' height='4' viewBox='0 0 4 4'><circle cx='2' cy='2' r='2'/></svg>");
        const Picture& dot = *Sprite::Load("Drawing/Dot").GetPicture();
        // Kept by value so that it still holds the first frame's answer when the second is
        // compared with it.
        const Region first = textures.Of(dot, 300, Finish::Plain);
        textures.BeginFrame(1);
        const Region& second = textures.Of(dot, 300, Finish::Plain);
        EXPECT_EQ(second.texture, first.texture);
        EXPECT_EQ(second.from, first.from);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

// Each finer raster is made on another thread as it nears the end of the coarser one, and the last is large
// enough for a texture of its own; none of that may show.
TEST_F(Drawing, APictureThatGrowsPastItsRasterLooksAsIfDrawnAfresh) {
    WriteContent("Drawing/Rings.svg",
                 "<svg width='160' height='160' viewBox='0 0 160 160'>"
                 "<circle cx='80' cy='80' r='72' fill='none' stroke='#ff8000' stroke-width='5'/>"
                 "<circle cx='80' cy='80' r='36' fill='#00a0ff'/></svg>");
    // Additive, so two rasters of the picture drawn over each other would add up and show as a
    // brighter pixel.
    const Ref<Node> rings = Make("SpriteRenderer: {sprite: Drawing/Rings, additive: true}");
    // Steps of 2% take the scale through 111 frames, the last at about 8.8.
    for (float scale = 1; scale < 9; scale *= 1.02f) {
        rings->SetScale(scale);
        renderer.Draw();
        // The worker's time, which the rest of a frame would give it.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Shoot();
    const Bitmap grown = shot;

    // This renderer has no earlier rasters and draws the same scene at its final scale.
    Renderer fresh({.width = 540, .offscreen = true});
    fresh.Draw();
    fresh.SavePng(folder.Path() + "/fresh.png");
    const Bitmap expected = Bitmap::Adopt(IMG_Load((folder.Path() + "/fresh.png").c_str()));
    ASSERT_EQ(grown.pixels.size(), expected.pixels.size());
    // The blue disc must be there, or two empty pictures would pass as equal.
    EXPECT_EQ(At(0, 0), "09f");
    for (size_t i = 0; i < grown.pixels.size(); ++i) {
        const Bitmap::Pixel a = grown.pixels[i];
        const Bitmap::Pixel b = expected.pixels[i];
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << i;
    }
}

TEST_F(Drawing, AFullAtlasIsRefilledWithoutSpoilingTheFrame) {
    for (int i = 0; i < 130; ++i) {
        WriteContent(fmt::format("Drawing/Tile{}.svg", i),
                     fmt::format("<svg width='600' height='600' viewBox='0 0 600 600'>"
                                 "<rect width='600' height='600' fill='{}'/></svg>",
                                 i == 0 ? "#ff0000" : "#00ff00"));
        // Tile 0 is red, lies apart from the others and comes first, so its place in the atlas is
        // the one most exposed to being overwritten while the frame is still being built. The
        // green tiles share one spot.
        Make(fmt::format("{{at: [0, {}], SpriteRenderer: {{sprite: Drawing/Tile{}}}}}", i == 0 ? 4 : 0, i));
    }
    Shoot();
    // More than one call shows that the frame was split on the way.
    EXPECT_GT(renderer.DrawCalls(), 1);
    EXPECT_EQ(At(0, 320), "f00");
    EXPECT_EQ(At(0, 0), "0f0");
}

TEST_F(Drawing, APooledBurstStartsWhereItIsPutEndsAndLeavesTheGamesDiceAlone) {
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    const Ref<Node> effect = Make("Particles: {burst: 5, speed: 0, size: 0.5, worldSpace: true}");
    // The burst has to start here and not where the node was made. In world space its particles
    // then stay behind when the node moves back.
    effect->SetPosition({2, 0});
    Frames(1);
    effect->SetPosition({0, 0});
    Shoot();
    EXPECT_EQ(At(160, 0), "fff");
    EXPECT_EQ(At(0, 0), "000");
    Run(0.6f);
    EXPECT_FALSE(effect->Get<Particles>()->IsPlaying());
    // The second seeding repeats the sequence, so the first value is the same again unless the
    // effect has drawn from it.
    EXPECT_EQ(Random::Value(), expected);
}

// Red then blue along the line; shifting it a quarter wraps the red round to the end.
TEST_F(Drawing, ALinesPictureShiftsAlongItAndWrapsRound) {
    WriteContent(
        "Drawing/Halves.svg",
        "<svg width='160' height='40' viewBox='0 0 160 40'><rect width='80' height='40' fill='#ff0000'/>"
        "<rect x='80' width='80' height='40' fill='#0000ff'/></svg>");
    // The middle point lies three quarters of the way along, so the picture has to be spread by
    // length and not evenly by point.
    const Ref<Node> line =
        Make("LineRenderer: {points: [[-2, 0], [1, 0], [2, 0]], width: 0.5, sprite: Drawing/Halves}");
    struct Case {
        float offset;
        std::array<const char*, 4> along;
    };
    for (const Case& test :
         {Case{0, {"f00", "f00", "00f", "00f"}}, Case{0.25f, {"f00", "00f", "00f", "f00"}},
          Case{1.5f, {"00f", "00f", "f00", "f00"}}, Case{-0.25f, {"00f", "f00", "f00", "00f"}}}) {
        // The offset is added to the place along the line and the whole part dropped: with 1.5, a
        // fifth of the way reads 1.7, so 0.7, which is blue. With -0.25 it reads -0.05, so 0.95,
        // also blue.
        line->Get<LineRenderer>()->textureOffset = test.offset;
        Shoot();
        // A fifth, two fifths, three fifths and nine tenths of the way.
        EXPECT_EQ(At(-96, 0), test.along[0]) << test.offset;
        EXPECT_EQ(At(-32, 0), test.along[1]) << test.offset;
        EXPECT_EQ(At(32, 0), test.along[2]) << test.offset;
        EXPECT_EQ(At(128, 0), test.along[3]) << test.offset;
        EXPECT_EQ(At(0, 40), "000") << test.offset;
    }
}

// A window wider than the game's shape: the 540 pixels of the picture sit in the middle of 1000,
// with a bar of 230 on each side.
class WideWindow : public Drawing {
protected:
    WideWindow() : Drawing(1000) {}
};

TEST_F(WideWindow, TheScreenAndTheMouseShareTheLetterbox) {
    Make("{Canvas: {}, children: [{at: [-530, 0], size: [20, 20], Image: {}}]}");
    Shoot();
    // The saved picture leaves the bars out.
    ASSERT_EQ(shot.width, 540);
    EXPECT_EQ(At(-270, 0), "fff");
    EXPECT_EQ(At(-259, 0), "000");
    // Mouse pixels count from the window's corner with y down. The first pixel after the bar maps
    // by its centre at two units a pixel: 0.5 * 2 = 1 across and (960 - 0.5) * 2 = 1919 up.
    EXPECT_NEAR(Distance(renderer.ToScreen({230, 0}), {1, 1919}), 0, 0.01f);
}

}  // namespace
}  // namespace engine
