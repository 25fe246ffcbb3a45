/*
 * Feeds presses, moves, releases and wheel turns into the input queue and runs frames to see which
 * node gets them. Feeding alone changes nothing for the nodes; a frame has to run before a button
 * or list reacts. The first tests cover the frame timing of the input and the hit test, the later
 * ones how buttons and scroll views share one pointer.
 */
#include "engine/io/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{540, 960};

// 400 high, over ten buttons of 100.
constexpr const char* kList = R"(
Canvas: {}
children:
  - size: 400
    ScrollView: {}
    children:
      - name: content
        anchor: top
        pivot: [0.5, 1]
        ColumnLayout: {fitHeight: true}
        children: [{size: [400, 100], Button: {}, repeat: 10}]
)";

class Pointer : public EngineTest {
protected:
    void Tap(Vec2 point) {
        // The two events are handled in separate frames, so a tap needs both frames to become a
        // click.
        Input::FeedPress(point);
        Input::FeedRelease(point);
        Frames(2);
    }

    void DragUp(float pixelsPerFrame, int frames) {
        Input::FeedPress(kMiddle);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // The offset counts from the start of the drag, so the pointer ends at pixelsPerFrame
            // * frames above the middle.
            Input::FeedMove(kMiddle + Vec2{0, pixelsPerFrame * i});
            Frames(1);
        }
        // No frame follows the release. A caller that wants its effect must run one.
        Input::FeedRelease(Input::Position());
    }

    void CountClicks(const Node& root) {
        for (const auto& button : root.GetAllInChildren<Button>()) {
            button->onClick.Add([this] { ++clicks; });
        }
    }

    int clicks = 0;
};

TEST_F(Pointer, APressAndItsReleaseNeverShareAFrame) {
    Input::FeedPress({1, 2});
    Input::FeedRelease({3, 4});
    Frames(1);
    EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
    // The release was already fed, yet the position is still that of the press.
    EXPECT_EQ(Input::Position(), Vec2(1, 2));
    Frames(1);
    EXPECT_TRUE(!Input::Pressed() && !Input::Held() && Input::Released());
}

TEST_F(Pointer, HitsWhatIsDrawnOnTop) {
    const auto canvas = Make(R"(
Canvas: {}
children:
  - {name: lifted, size: 50, Canvas: {order: 1}, Button: {}}
  - {name: backdrop, anchor: stretch, Image: {blocksInput: true}}
  - {size: 200, Mask: {}, children: [{name: clipped, size: 400, Button: {}}]}
  - {name: decoration, anchor: stretch, Image: {}}
  - {name: ghost, anchor: stretch, CanvasGroup: {blocksInput: false}, Button: {}}
  - {name: flat, anchor: stretch, scale: 0, Button: {}}
)");
    // The canvas with an order of its own wins although it comes first in the tree.
    EXPECT_EQ(HitTest(kMiddle)->name, "lifted");
    // Decoration, ghost and flat come later in the tree but let the pointer through: an image that
    // does not block, a group that does not block, and a scale of zero.
    EXPECT_EQ(HitTest(kMiddle + 60.f)->name, "clipped");
    // The clipped button reaches 200 from the middle, but its mask ends at 100, so a point 150
    // away falls to the backdrop.
    EXPECT_EQ(HitTest(kMiddle + 150.f)->name, "backdrop");
    canvas->Find("backdrop")->Destroy();
    // Destroy has not removed the node yet, as no frame has run, but it no longer takes hits.
    EXPECT_FALSE(HitTest(kMiddle + 150.f));
}

TEST_F(Pointer, AButtonThatIsOffSwallowsTheTap) {
    const auto canvas = Make(R"(
Canvas: {}
children:
  - {anchor: stretch, Button: {}}
  - {name: group, CanvasGroup: {}, children: [{name: top, size: 100, Button: {}}]}
)");
    CountClicks(*canvas);
    const auto button = canvas->Find("top")->Get<Button>();
    button->interactable = false;
    // The button below fills the canvas and counts too, so a tap that fell through would show in
    // clicks.
    Tap(kMiddle);
    button->interactable = true;
    canvas->GetInChildren<CanvasGroup>()->interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);

    canvas->GetInChildren<CanvasGroup>()->interactable = true;
    // This handler is added after the counting one, so the click is counted before the button is
    // destroyed in the middle of its own event.
    button->onClick.Add([&] { canvas->DestroyImmediate(); });
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, SlidingOffAButtonIsNoClick) {
    const auto canvas = Make("{Canvas: {}, children: [{size: 100, Button: {}}]}");
    CountClicks(*canvas);
    DragUp(20, 5);
    // The pointer is 100 up, past the button's edge at 50, but the release has not had its frame,
    // so the button is still dipped.
    EXPECT_FLOAT_EQ(canvas->GetInChildren<Button>()->Dip(), 0.94f);
    Run(0.2f);
    EXPECT_EQ(canvas->GetInChildren<Button>()->Dip(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointer, AListTakesTheDragFromItsButtonsAndGlidesOn) {
    const auto canvas = Make(kList);
    const auto view = canvas->GetInChildren<ScrollView>();
    CountClicks(*canvas);
    Frames(1);
    // Six pixels in all is too little to count as a drag, so the button below still gets its
    // click.
    DragUp(2, 3);
    Frames(1);
    EXPECT_EQ(clicks, 1);

    DragUp(10, 10);
    // The content has moved the full 100 of the drag; the distance that told it from a tap is not
    // lost.
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, 100);
    Run(3);
    EXPECT_GT(view->content->AnchoredPosition().y, 250);
    EXPECT_EQ(view->velocity, Vec2(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AListStaysBetweenItsEnds) {
    const auto canvas = Make(kList);
    const auto view = canvas->GetInChildren<ScrollView>();
    // As a popup does while it opens.
    view->node->SetScale(0);
    view->SetNormalizedPosition({0, 0});
    // Zero is the bottom end: ten buttons make 1000, less the 400 in view, which leaves 600 to
    // scroll.
    EXPECT_EQ(view->content->AnchoredPosition(), Vec2(0, 600));
    view->node->SetScale(1);

    DragUp(30, 5);
    // The drag may pull the list past its end; it springs back once released.
    EXPECT_GT(view->content->AnchoredPosition().y, 600);
    Run(1);
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, 600);
    Input::FeedWheel(100);
    Frames(1);
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
}

}  // namespace
}  // namespace engine
