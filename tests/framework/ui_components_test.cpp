/*
 * Builds small node trees from YAML text, lets frames pass and then reads scales, alphas,
 * positions and rectangles off the components. Place hangs a tree under the fixture's canvas,
 * while the camera backdrop and the curtain are made outside it. Run and Frames move the clock on,
 * and Drag or direct Input feeds act as the finger. Many checks fall in the middle of an
 * animation, so the time run before them is part of what is tested. The screen shape test calls
 * static functions and needs no fixture.
 */
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/entrance_effects.h"
#include "framework/ui/popup_loading.h"
#include "framework/ui/scenes.h"
#include "framework/ui/screen_fit.h"
#include "framework/ui/scroll_helpers.h"
#include "framework/ui/stack_ui.h"
#include "framework/ui/transition.h"
#include "framework/ui/vfx_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Gives its tests a screen of 1080 by 1920 whose safeArea runs from y 40 to y 1800, with an empty
// canvas ready for Place.
class UiComponents : public EngineTest {
protected:
    // A notch of 120 pixels and a home bar of 40.
    UiComponents() : EngineTest({.safeArea = {{0, 40}, {1080, 1800}}}) {}

    Ref<Node> Place(const std::string& yaml) { return Make(yaml, canvas.Get()); }
    // Switching the node off and on counts as a new showing, so entrance effects start over from
    // their first state.
    static void ShowAgain(Node& node) {
        node.SetActive(false);
        node.SetActive(true);
    }
    // Presses at the first point and feeds one point a frame, so the first move repeats the press
    // position. The finger then rests for 30 frames, which means that the release comes from a
    // standstill. The path must not be empty.
    void Drag(const std::vector<Vec2>& path) {
        Input::FeedPress(path.front());
        for (const Vec2& point : path) {
            Frames(1);
            Input::FeedMove(point);
        }
        Frames(30);
        Input::FeedRelease(path.back());
        Frames(1);
    }

    // Initialised after the EngineTest base, which Make depends on. The Ref reads as false once
    // the canvas has been destroyed, and the scene loader test relies on that.
    Ref<Node> canvas = Make("Canvas: {}");
};

TEST_F(UiComponents, AListGrowsInTurnAndItsButtonsWait) {
    // The names after a dollar sign refer to children of the same tree. The order in visuals is
    // the order in which they grow, so c comes last.
    const auto list = Place(
        "{IV_ScaleList: {visuals: [$a, $b, $c]}, children: [{name: a}, {name: b}, {name: c, Button: {}}]}");
    const auto last = list->Find("c")->Get<Button>();
    // After 0.15 s b has begun to grow and c has not, so c's button still refuses taps. A further
    // 0.6 s is enough for the whole list to finish.
    Run(0.15f);
    EXPECT_GT(list->Find("b")->Scale().x, 0);
    EXPECT_EQ(last->node->Scale().x, 0);
    EXPECT_FALSE(last->AcceptsTaps());
    Run(0.6f);
    EXPECT_EQ(last->node->Scale().x, 1);
    EXPECT_TRUE(last->AcceptsTaps());
}

TEST_F(UiComponents, AListFadesInTurnAndAgainAtEachShowing) {
    const auto list = Place(
        "{IV_FadeList: {visuals: [$a, $b]}, children: [{name: a, CanvasGroup: {}}, {name: b, CanvasGroup: "
        "{}}]}");
    const auto groups = list->GetAllInChildren<CanvasGroup>();
    // The second pass follows ShowAgain. By then b's alpha had reached 1, so finding 0 again
    // proves that the showing resets it before the fade.
    for (int showing = 0; showing < 2; ++showing) {
        Run(0.15f);
        EXPECT_GT(groups[0]->alpha, 0);
        EXPECT_EQ(groups[1]->alpha, 0);
        Run(1.15f);
        EXPECT_FLOAT_EQ(groups[1]->alpha, 1);
        ShowAgain(*list);
    }
}

TEST_F(UiComponents, ABouncingButtonActsAfterItsBounceAndATipGoesAtThePress) {
    const auto button = Place("{size: 200, Image: {}, IV_Highlight: {}, UT_Button: {OnCickButton: StopFx}}");
    const auto tip = Place("IV_DisableNothing: {}");
    // The middle of the 1080 by 1920 canvas, where the button lies because it is placed without a
    // position.
    Input::FeedPress({540, 960});
    Input::FeedRelease({540, 960});
    // Four frames in, the bounce and the shine are both under way. Another 0.2 s brings the scale
    // back to 1 and the shine to 0.
    Frames(4);
    EXPECT_FALSE(tip->IsActive());
    EXPECT_GT(button->Scale().x, 1);
    EXPECT_GT(button->Get<Image>()->shine, 0);
    Run(0.2f);
    EXPECT_EQ(button->Scale().x, 1);
    EXPECT_EQ(button->Get<Image>()->shine, 0);
}

TEST_F(UiComponents, TheSceneLoaderHoldsASceneBackForItsDelay) {
    WriteContent("Scenes/Held.yaml", "children: []");
    int reports = 0;
    int completions = 0;
    Scenes::Instance()->LoadAsync(
        "Held",
        {.onProgress = [&](float) { ++reports; }, .onLoaded = [&] { ++completions; }, .delayTime = 0.5f});
    // At 0.45 s the delay of 0.5 s still holds, so the old scene and its canvas live on. By 0.75 s
    // the new scene has replaced them.
    Run(0.45f);
    EXPECT_TRUE(canvas);
    Run(0.3f);
    EXPECT_FALSE(canvas);
    // Progress is reported once a frame while the scene is held: 0.5 s at 60 frames a second makes
    // 30, give or take one. Completion must come exactly once.
    EXPECT_NEAR(reports, 30, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Scenes::Instance()->currentSceneName, "Held");
}

TEST_F(UiComponents, SlidesEndAtHomeEvenWhenShownAgainMidway) {
    const auto screen = Place(R"(
IV_HeroTab: {}
children:
  - {name: leftSide, at: [-200, 0]}
  - {name: rightSide, at: [200, 0]}
  - {name: bar, at: [0, 700], IV_MoveVisual: {moveType: FromTop}})");
    // The slide has its start position as soon as Place returns: 300 further out than the home at
    // -200.
    EXPECT_EQ(screen->Find("leftSide")->LocalPosition().x, -500);
    Run(0.2f);
    // Interrupted after 0.2 s, the nodes are somewhere between start and home. A slide that took
    // its present position for home would end in the wrong place, so home has to be remembered
    // from the first showing.
    ShowAgain(*screen);
    EXPECT_EQ(screen->Find("bar")->LocalPosition().y, 1920);
    Run(1);
    EXPECT_EQ(screen->Find("leftSide")->LocalPosition().x, -200);
    EXPECT_EQ(screen->Find("bar")->LocalPosition().y, 700);
}

TEST_F(UiComponents, APopInRunsWhileTheClockStandsStill) {
    // With a time scale of 0, scaled time does not advance, so the effect must run on unscaled
    // time.
    Time::SetScale(0);
    const auto popup = Place("{scale: 0.8, ScaleUIEff: {}}")->Get<ScaleUIEff>();
    Run(0.3f);
    // The pop overshoots to about 1.2 and then settles at 0.8, the scale that the node was given,
    // rather than at 1.
    EXPECT_NEAR(popup->node->Scale().x, 1.2f, 0.02f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(popup->node->Scale().x, 0.8f);
    bool closed = false;
    popup->EffClose([&] { closed = true; });
    Run(0.7f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(popup->node->Scale().x, 0);
}

TEST_F(UiComponents, TheSafeAreaMovesOrResizesByItsFlags) {
    struct Case {
        std::string flags;
        float bottom;
        float top;
    };
    // The stretched node starts as 0 to 1920. isTop moves it down by the notch of 120, and without
    // flags it moves up by 40; the height stays 1920. With isChangeWithHigh the height changes
    // about the middle at 960 instead: 1920 - 120 = 1800 gives 60 to 1860, and 1920 + 40 = 1960
    // gives -20 to 1940. isTwoSide yields the safeArea's own edges.
    for (const Case& c : {Case{"isTop: true", -120, 1800},
                          {"", 40, 1960},
                          {"isTop: true, isChangeWithHigh: true", 60, 1860},
                          {"isChangeWithHigh: true", -20, 1940},
                          {"isTwoSide: true", 40, 1800}}) {
        const auto node = Place("{anchor: stretch, SafeAreaUI: {" + c.flags + "}}");
        Frames(1);
        EXPECT_EQ(node->WorldRect().min.y, c.bottom) << c.flags;
        EXPECT_EQ(node->WorldRect().max.y, c.top) << c.flags;
    }
}

TEST(ScreenShapes, TheCanvasFitsTheNarrowerSideAndTheLoadingBackdropCoversTheRest) {
    struct Case {
        Vec2 screen;
        float match;
        float cover;
    };
    // Shapes are judged against 1080 by 1920. A taller screen matches its width (0) and needs a
    // cover of 2400 / 1920 = 1.25. A wider one matches its height (1) and needs 1440 / 1080 = 4 /
    // 3. Half the size in the same proportions changes nothing.
    for (const Case& shape : {Case{{1080, 1920}, 1, 1}, Case{{1080, 2400}, 0, 1.25f},
                              Case{{1440, 1920}, 1, 4.0f / 3}, Case{{540, 960}, 1, 1}}) {
        EXPECT_EQ(CanvasController::MatchFor(shape.screen), shape.match)
            << shape.screen.x << "x" << shape.screen.y;
        EXPECT_FLOAT_EQ(PopUpLoading::CoverScale(shape.screen), shape.cover)
            << shape.screen.x << "x" << shape.screen.y;
    }
}

TEST_F(UiComponents, ABackdropCoversTheCamerasViewAtEveryZoom) {
    // The camera stands off the origin and the backdrop starts at scale 5, so a fit that ignored
    // either would miss the edges of the view.
    const auto eye = Make(R"(
at: [3, 2]
Camera: {halfHeight: 6}
children: [{name: backdrop, scale: 5, SpriteRenderer: {sprite: Art/UI/Square}, ResizeScreen: {}}])");
    const auto camera = eye->Get<Camera>();
    const auto backdrop = eye->Find("backdrop")->Get<SpriteRenderer>();
    // The second zoom is set on the same camera, so the backdrop has to follow a change and not
    // just fit once.
    for (const float halfHeight : {6.f, 8.5f}) {
        camera->halfHeight = halfHeight;
        Frames(1);
        EXPECT_NEAR(backdrop->Bounds().min.x, camera->View().min.x, 1e-3f) << halfHeight;
        EXPECT_NEAR(backdrop->Bounds().max.y, camera->View().max.y, 1e-3f) << halfHeight;
    }
}

TEST_F(UiComponents, ADragStaysWithTheListInWhoseDirectionItSetOut) {
    // The outer list scrolls its page up and down. The inner one lies on that page, scrolls its
    // strip sideways and names the outer list as mParentSrv, to which it leaves vertical drags.
    const auto outer = Place(R"(
name: outer
size: [1000, 1000]
ScrollView: {content: $page}
children:
  - name: page
    size: [1000, 3000]
    children:
      - {name: mark, at: [0, -600]}
      - name: inner
        size: [1000, 1000]
        InnerScrollRect: {content: $strip, mParentSrv: $outer, horizontal: true, vertical: false}
        children: [{name: strip, size: [3000, 1000]}])");
    const auto page = outer->Find("page");
    const auto strip = outer->Find("strip");
    // Sets out upwards by 100, then turns 300 to the side. The outer list keeps the whole drag, so
    // the page moves by 100 and the strip stays at 0. The next drag is the mirror case: 100 to the
    // side, then 300 up, which the page must ignore.
    Drag({{540, 960}, {540, 1060}, {840, 1060}});
    EXPECT_NEAR(page->AnchoredPosition().y, 100, 1);
    EXPECT_EQ(strip->AnchoredPosition().x, 0);
    Drag({{540, 960}, {640, 960}, {640, 1260}});
    EXPECT_NEAR(page->AnchoredPosition().y, 100, 1);
    EXPECT_NEAR(strip->AnchoredPosition().x, 100, 1);

    // At scale 0 world positions inside the list collapse to one point, so the snap has to work
    // from local ones. The mark lies at -600 on the page, hence the page moves to 600.
    outer->SetScale(0);
    ScrollRectExtensions::SnapTo(*outer->Get<ScrollView>(), *outer->Find("mark"));
    EXPECT_NEAR(page->AnchoredPosition().y, 600, 0.01f);
}

TEST_F(UiComponents, TheFlyInUsesOnlyIdleIconsAndAlwaysCountsUp) {
    const auto vfx = Place(R"(
IV_VfxManager: {maxCoins: 3, animatedCoinPrefab: $icon, goldPref: $icon, staminaPref: $icon, pointPref: $icon}
children: [{name: icon}, {name: pHold}, {name: target}, {name: targetGold}, {name: targetStam, at: [300, 800]}])")
                         ->Get<IV_VfxManager>();
    // Idle icons stay under pHold as inactive children, so the active ones are those in flight.
    const auto flying = [&] {
        return std::ranges::count_if(vfx->pHold->Children(),
                                     [](const auto& icon) { return icon->IsActive(); });
    };
    int countUps = 0;
    vfx->onCountUp.Add([&] { ++countUps; });
    // No time passes between the three calls, so they compete for the same icons. No more than
    // maxCoins, 3, may fly, yet the count-up must still come once for each call.
    vfx->AddStam(2);
    vfx->AddStam(30);
    vfx->AddStam(30);
    EXPECT_EQ(flying(), 3);
    Run(1.4f);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(countUps, 3);
    EXPECT_LT(Distance(vfx->pHold->Child(6).Position(), vfx->targetStam->Position()), 0.01f);
    // The icons have landed and are idle again, so a new call can send out three.
    vfx->AddStam(30);
    EXPECT_EQ(flying(), 3);
}

TEST_F(UiComponents, AFrameThatCannotBeDismissedIsPausedAndComesBack) {
    const auto stack = Place(R"(
Popup: {}
children:
  - {name: first, active: false, Frame: {Dismissable: false}}
  - {name: second, active: false, Frame: {IsTopFrame: true}}
  - {name: third, active: false, Frame: {}})")
                           ->Get<Popup>();
    const auto frames = stack->node->GetAllInChildren<Frame>();
    stack->Show<Frame>();
    // first cannot be dismissed, so it is hidden but keeps its place in the stack. second can be,
    // and it leaves when third is shown, so two frames remain: first and third.
    stack->Show(*frames[1], true, {}, true, true);
    stack->Show(*frames[2], true, {}, true, true);
    Run(0.3f);
    EXPECT_EQ(stack->GetFrames().Count(), 2);
    EXPECT_FALSE(frames[0]->IsActive());
    // Taking third away uncovers first, which becomes active again. second must stay hidden,
    // because it had already left the stack.
    stack->Pop();
    Run(0.5f);
    EXPECT_TRUE(stack->Current() == frames[0]);
    EXPECT_TRUE(frames[0]->IsActive());
    EXPECT_FALSE(frames[1]->IsActive());
}

TEST_F(UiComponents, TheCurtainsBarJumpsButFillsUpInSixFrames) {
    const auto curtain = Make(
                             "{Transition: {}, Image: {}, children: [{name: group, active: false, children: "
                             "[{name: progress, Image: {}}]}]}")
                             ->Get<Transition>();
    curtain->FadeIn();
    curtain->ShowProgressPercent(0.4f);
    Frames(2);
    EXPECT_FLOAT_EQ(curtain->progress->fillAmount, 0.4f);
    // From 0.4 to 1 in six frames is 0.1 a frame, so three frames bring the bar to 0.7.
    curtain->ShowProgressPercent(1);
    Frames(3);
    EXPECT_FLOAT_EQ(curtain->progress->fillAmount, 0.7f);
    // The fade takes time: the group is still active right after the call and is switched off once
    // the fade is over.
    curtain->FadeOut({});
    EXPECT_TRUE(curtain->group->IsActive());
    Run(0.2f);
    EXPECT_FALSE(curtain->group->IsActive());
}

}  // namespace
}  // namespace game
