/*
 * Drives the battle's on-screen controls with fed input and scripted taps, then reads back the
 * stick's offset, the hero's direction and the state of the screen. Input is only queued by a feed
 * call, so a frame has to run before its effect is checked; the pointer events are instead called
 * directly on the stick. The stick tests measure finger positions from one shared press point,
 * while the button, warning and boss bar tests rely on exact waits.
 */
#include "battle_screens/hud/fixed_sticks.h"
#include "battle_screens/hud/screen_gameplay.h"
#include "battle_screens/hud/ui_move_joystick.h"
#include "enemies/actors/plain_enemies.h"
#include "engine/io/input.h"
#include "engine/ui/image.h"
#include "support/arena_test.h"

namespace game {
namespace {

class Hud : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    void Press() {
        Input::FeedPress(kPress);
        driver.Frame();
    }

    // Answers the stick's offset once the finger is so far from its press.
    Vec2 MoveFinger(Vec2 offset) {
        Input::FeedMove(kPress + offset);
        driver.Frame();
        return UIMoveJoystick::Instance()->Offset();
    }

    const Vec2 kPress{400, 900};
};

TEST_F(Hud, TheStickSteersFromWhereTheFingerWentDown) {
    Press();
    EXPECT_EQ(MoveFinger({1, 0}), Vec2(0, 0));
    // The expected offset is the finger's movement less 20 on each axis: 50 - 20 and 60 - 20.
    EXPECT_EQ(MoveFinger({50, 60}), Vec2(30, 40));
    // The length is capped at 101.25 with the direction kept: (280, -20) shrinks to (100.99,
    // -7.21), and (280, 0) below to (101.25, 0).
    EXPECT_NEAR(Distance(MoveFinger({300, 0}), {100.99f, -7.21f}), 0, 0.01f);
    EXPECT_NEAR(Distance(MoveFinger({300, 20}), {101.25f, 0}), 0, 0.01f);
    EXPECT_EQ(hero->direct, Vec2(1, 0));

    Input::FeedRelease(kPress);
    driver.Frame();
    EXPECT_EQ(hero->direct, Vec2(0, 0));
}

TEST_F(Hud, APauseLetsGoOfTheStickUntilTheNextPress) {
    Press();
    MoveFinger({200, 0});
    core->PauseGame();
    // Without this frame the pause would begin and end between two frames, and no update would run
    // while it lasts.
    driver.Frame();
    core->ResumeGame();

    // The finger was never released, so a stick that only froze during the pause would steer again
    // here.
    EXPECT_EQ(MoveFinger({220, 0}), Vec2(0, 0));
    EXPECT_EQ(hero->direct, Vec2(0, 0));
}

TEST_F(Hud, PointerEventsAndThePollShareOnePress) {
    const Ref<UIMoveJoystick> stick = UIMoveJoystick::Instance();
    int presses = 0, releases = 0;
    stick->actionPointDown.Add([&](Vec2) { ++presses; });
    stick->actionEndDrag.Add([&] { ++releases; });
    const PointerEvent at{.position = kPress};

    // The event first, then the poll of the same press; and the poll first, then the event.
    stick->OnPointerDown(at);
    Press();
    stick->OnPointerDown(at);
    EXPECT_EQ(presses, 1);

    stick->OnDrag({.position = kPress + Vec2(50, 60)});
    EXPECT_EQ(stick->Offset(), Vec2(30, 40));
    // The direction is the offset brought to length one: (30, 40) / 50.
    EXPECT_EQ(hero->direct, Vec2(0.6f, 0.8f));

    stick->OnPointerUp(at);
    Input::FeedRelease(kPress);
    driver.Frame();
    // The release too arrives three ways, as pointer up, as the poll and as the end of a drag, and
    // must be counted once.
    stick->OnEndDrag(at);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick->Offset(), Vec2(0, 0));
    EXPECT_EQ(hero->direct, Vec2(0, 0));

    // While the battle stands still the events do nothing, as the poll.
    core->PauseGame();
    driver.Frame();
    stick->OnPointerDown(at);
    stick->OnDrag({.position = kPress + Vec2(50, 60)});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(stick->Offset(), Vec2(0, 0));
}

TEST_F(Hud, EachFixedStickAnswersOnlyItsOwnDrag) {
    using Brackwater::Input::JoystickMove;
    using Brackwater::Input::JoystickRotate;
    const auto knobAt = [](Vec2 point) {
        const Ref<Node> knob = Node::Create("knob", ScreenGameplay::uiGamePlay->node);
        knob->SetSize({100, 100});
        knob->SetPosition(point);
        return knob;
    };
    // The first knob lies under the press and the second 400 units to its right, so only the first
    // may answer the drag.
    knobAt(kPress)->Add<JoystickRotate>();
    knobAt({800, 900})->Add<JoystickMove>();
    driver.Frame();

    Press();
    MoveFinger({50, 60});
    EXPECT_EQ(JoystickRotate::instance->Offset(), Vec2(30, 40));
    EXPECT_EQ(JoystickMove::instance->Offset(), Vec2(0, 0));

    Input::FeedRelease(kPress);
    driver.Frame();
    EXPECT_EQ(JoystickRotate::instance->Position(), kPress);
}

TEST_F(Hud, TheUltimateButtonStartsACoolDownThatItCannotRestart) {
    Do("tap ScreenGameplay/btnUltimate\n wait 30.5\n tap ScreenGameplay/btnUltimate\n expect text 1:29");
    // After 30.5 of 120 seconds, 89.5 remain: the text reads 1:29 and the fill is 89.5 / 120 =
    // 0.746. A restart by the second tap would put the fill near 1.
    EXPECT_NEAR(ScreenGameplay::uiGamePlay->imgFillUnltimate->fillAmount, 0.745f, 0.005f);
}

TEST_F(Hud, AWarningGoesAfterThreeSecondsEvenDuringAPauseAndTakesALaterOneWithIt) {
    ScreenGameplay::uiGamePlay->OpenWaring("Look out");
    Do("tap ScreenGameplay/btnPause\n wait 1");
    ScreenGameplay::uiGamePlay->OpenWaring("Boss ahead");
    // At 2.5 seconds from the first warning the node is still there; at 3.1 it is gone, though the
    // second warning is only 2.1 seconds old.
    Do("expect text \"Boss ahead\"\n wait 1.5\n expect node ScreenGameplay/transWaring");
    Do("wait 0.6\n expect no-node ScreenGameplay/transWaring");
}

TEST_F(Hud, TheBossBarFollowsItsBossUntilItDies) {
    const auto boss = PlaceDummy<EnemySnake>({3, 0});
    ScreenGameplay::uiGamePlay->OpenBarBoss(*boss);
    boss->hpCurr = boss->GetHpMax() / 4;
    driver.Frame();
    EXPECT_EQ(drive::screen::FindNode("ScreenGameplay/transBossBar")->Find("fill")->Get<Image>()->fillAmount,
              0.25f);

    boss->DoGetHit(10 * kDummyHp);
    Do("wait 0.1\n expect no-node ScreenGameplay/transBossBar");
}

}  // namespace
}  // namespace game
