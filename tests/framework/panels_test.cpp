/*
 * Drives the panel layer and the toasts with simulated taps and elapsed frames, then compares the
 * layer's stack, printed as class names, with the expected one. The fixture writes templates for
 * three small panels before it builds the scene, because the layer looks a panel up by its class
 * name under Prefabs/UI/Panels. Panels may be kept after hiding, so several tests show the same
 * one repeatedly and check that state from an earlier showing does no harm.
 */
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/dialog_toast.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_base.h"
#include "support/engine_test.h"

namespace game {
namespace {

class TestA : public Panel {};
class TestB : public Panel {};
// Has neither a registration nor a template, so showing it takes the path of a prefab that cannot
// be found.
class TestMissing : public Panel {};

class TestReward : public PopupBase {
public:
    TestReward() : PopupBase(CloseOn::Tap) {}

    // The grant is counted inside the bounce's callback, not at the click, so the count tells how
    // many bounces ran to their end.
    void OnCloseClick() override {
        Bounce([this] {
            Close();
            ++grants;
        });
    }

    int grants = 0;
};

REGISTER_COMPONENT(TestA);
REGISTER_COMPONENT(TestB);
REGISTER_COMPONENT(TestReward);

struct Panels : EngineTest {
    Panels() {
        WriteContent("Prefabs/UI/Panels/TestA.yaml", "TestA: {}");
        // The outer click is bound to Close in the template, so a tap beside mainFrame dismisses
        // this panel without any code in the class.
        WriteContent("Prefabs/UI/Panels/TestB.yaml",
                     "{base: Shared/Popup, TestB: {tapToHide: true, mBG: $mainFrame, OnOuterClick: Close}}");
        WriteContent("Prefabs/UI/Panels/TestReward.yaml", "{base: Shared/Popup, TestReward: {}}");
        Make(
            "{base: Scenes/Start, children: [{name: MyGame, MyGame: ~}, {name: VideoGame, active: false}, "
            "{name: PopUpLoading, active: "
            "false}]}");
        layer = PopupUI::Instance();
    }

    // Bottom first; a paused panel is in brackets.
    std::string Stack() const {
        List<std::string> names;
        for (const Ref<Panel>& panel : layer->Stack()) {
            names.push_back(panel->IsActive() ? panel->ClassName() : "(" + panel->ClassName() + ")");
        }
        return Join(names, " ");
    }

    // Press and release are fed together; the two frames then let the click be handled before the
    // caller checks anything.
    void Tap(Vec2 point) {
        Input::FeedPress(point);
        Input::FeedRelease(point);
        Frames(2);
    }

    const Vec2 middle{540, 960};
    const Vec2 corner{20, 20};
    Ref<Menu> layer;
};

TEST_F(Panels, TheShowTypeDecidesWhatBecomesOfThePanelOnTop) {
    const struct {
        ShowType showType;
        bool isAwayShow;
        const char* shown;
        const char* afterwards;
    } cases[] = {
        {ShowType::NotHide, false, "TestA TestB", "TestA"},
        {ShowType::Duplicate, false, "TestA TestB", "TestA"},
        {ShowType::PauseCurrent, false, "(TestA) TestB", "TestA"},
        {ShowType::DissmissCurrent, false, "TestB", ""},
        {ShowType::DissmissCurrent, true, "(TestA) TestB", "TestA"},
    };
    for (const auto& [showType, isAwayShow, shown, afterwards] : cases) {
        layer->HideAll();
        // The flag sits on the panel underneath and is set anew in each round. With
        // DissmissCurrent it makes the difference between TestA leaving the stack for good and
        // TestA being paused and returning once TestB is hidden.
        layer->Show<TestA>()->isAwayShow = isAwayShow;
        layer->Show<TestB>(showType);
        EXPECT_EQ(Stack(), shown);
        layer->Hide<TestB>();
        EXPECT_EQ(Stack(), afterwards);
    }
    // Five rounds leave two children, one for each class, so hidden panels are reused and do not
    // pile up.
    EXPECT_EQ(layer->node->ChildCount(), 2);
}

TEST_F(Panels, ACoveredPanelCanBeRemovedButNeitherShownNorHidden) {
    errors.Allow("[Menu]");
    const auto covered = layer->Show<TestA>();
    layer->Show<TestB>();
    // The refused call still returns the covered panel, and the dismissal it asked for must not
    // touch TestB on top. The same holds for the missing prefab below, which yields an empty
    // reference.
    EXPECT_EQ(layer->Show<TestA>(ShowType::DissmissCurrent), covered);
    layer->Hide<TestA>();
    EXPECT_FALSE(layer->Show<TestMissing>(ShowType::DissmissCurrent));
    EXPECT_EQ(Stack(), "TestA TestB");
    EXPECT_EQ(errors.Count("TestA is not in current activing!"), 1);
    EXPECT_EQ(errors.Count("Can't find prefab at path Resources/Prefabs/UI/Panels/TestMissing"), 1);

    layer->Remove<TestA>();
    EXPECT_EQ(Stack(), "TestB");
    EXPECT_FALSE(covered->IsActive());
}

TEST_F(Panels, ADuplicateSurvivesAPauseAndIsDestroyedWhenHidden) {
    const auto original = layer->Show<TestA>();
    const auto copy = layer->Show<TestA>(ShowType::Duplicate);
    // Only the top panel, the copy, is paused here. Back takes TestB away and resumes it, so both
    // TestA entries are active again.
    layer->Show<TestB>(ShowType::PauseCurrent);
    Frames(1);
    layer->Back();
    EXPECT_EQ(Stack(), "TestA TestA");
    layer->Hide<TestA>();
    Frames(1);
    // The reference turns false because the copy's node was destroyed, whereas the original stays
    // on the stack.
    EXPECT_FALSE(copy);
    EXPECT_EQ(layer->Top(), original);

    // The back operation spares a panel that forbids it, and an empty stack.
    original->physicBackEnable = false;
    layer->Back();
    EXPECT_EQ(Stack(), "TestA");
    original->physicBackEnable = true;
    layer->Back();
    // The second call meets an empty stack and must do nothing.
    layer->Back();
    EXPECT_EQ(Stack(), "");
}

TEST_F(Panels, OnlyATapOutsideTheBodyIsAnOuterClick) {
    layer->Show<TestB>();
    Run(0.5f);
    Tap(middle);
    EXPECT_EQ(Stack(), "TestB");
    Tap(corner);
    EXPECT_EQ(Stack(), "");
}

TEST_F(Panels, ATapClosesAfterASecondAndOncePerShowing) {
    for (int showing = 1; showing <= 2; ++showing) {
        const auto popup = layer->Show<TestReward>();
        // A tap at 0.9 s comes too early and must start neither the closing nor the bounce, hence
        // the unchanged scale. The tap's own two frames and another 0.1 s take the popup past one
        // second.
        Run(0.9f);
        Tap(middle);
        EXPECT_FALSE(popup->IsClosing());
        EXPECT_EQ(popup->mainFrame->Scale().x, 1);
        Run(0.1f);
        Tap(middle);
        // This extra tap lands while the popup is already closing. If it counted, grants would run
        // ahead of the number of showings; the total carries over because the same popup object is
        // shown twice.
        Tap(middle);
        EXPECT_FALSE(popup->node->Find("btnClose")->Get<Button>()->AcceptsTaps());
        Run(0.4f);
        EXPECT_EQ(Stack(), "");
        EXPECT_EQ(popup->grants, showing);
    }
}

TEST_F(Panels, ABounceOutlastsTheEntranceAndAPopupShownOverIt) {
    const auto popup = layer->Show<TestReward>();
    Frames(5);
    popup->OnCloseClick();
    // The bounce starts within the first frames of the entrance and ends while TestA is on top, so
    // closing has to take the popup out from below another panel.
    layer->Show<TestA>();
    Run(0.5f);
    EXPECT_EQ(Stack(), "TestA");
    EXPECT_EQ(popup->grants, 1);
}

TEST_F(Panels, TheTapThatClosesOnePopupSparesTheOneBelow) {
    const auto below = layer->Show<TestReward>();
    layer->Show<TestB>();
    // By now TestReward is old enough to close on a tap itself, so its survival shows that the
    // upper popup used up the tap.
    Run(1.5f);
    Tap(corner);
    EXPECT_EQ(Stack(), "TestReward");
    EXPECT_FALSE(below->IsClosing());
}

TEST_F(Panels, ToastsFitTheirTextAndTheSurplusIsDropped) {
    // Keyed by text, so every toast in the test needs a different wording to be seen separately.
    const auto shown = [] {
        std::map<std::string, float> widths;
        for (const auto& toast : FindAll<Toast>()) {
            widths[toast->node->GetInChildren<Label>()->text] = toast->node->Size().x;
        }
        return widths;
    };
    const std::string lengthy = "Please force close, then turn on the game and check again, twice if need be";
    DialogToast::Ins->ShowToast("first");
    Run(1);
    DialogToast::Ins->ShowToast(lengthy);
    DialogToast::Ins->ShowToast("third");
    DialogToast::Ins->ShowToast("dropped");
    EXPECT_EQ(shown(), (std::map<std::string, float>{{"first", 430}, {lengthy, 975}, {"third", 430}}));
    // At 3.1 s the first toast has made room for a new one. One second later the two shown at 1 s
    // are 3.1 s old and gone too, which leaves the fifth.
    Run(2.1f);
    DialogToast::Ins->ShowToast("fifth");
    Run(1);
    EXPECT_EQ(shown(), (std::map<std::string, float>{{"fifth", 430}}));
}

}  // namespace
}  // namespace game
