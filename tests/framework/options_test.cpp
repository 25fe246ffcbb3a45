/*
 * Runs the game on a host set up as on the desktop, with debug keys, a link opener and a network
 * that can reach local servers. The fixture feeds keys and taps straight into Input and then runs
 * frames for them to act. The tests cover the debug keys in and out of a battle, the consent links
 * and the fallback between time services. A last test uses the ordinary driver to show that the
 * same keys do nothing there.
 */
#include "battle/core/core_game.h"
#include "device/device.h"
#include "engine/io/input.h"
#include "engine/io/storage.h"
#include "engine/ui/label.h"
#include "framework/ui/common_popups.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"
#include "profile/user.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

// What only the window's host offers, and the driver does not: debug keys, a browser and real time services.
namespace game {
namespace {

// One device serves as both network and native side, and the host refers to it by address.
struct Desktop {
    device::Device phone;
    List<std::string> opened;

    Host MakeHost() {
        return {.utcSeconds = [] { return int64_t{1700000000}; },
                .network = &phone,
                .native = &phone,
                .openUrl = [this](const std::string& url) { opened.push_back(device::ResolveLink(url)); },
                .debugKeys = true};
    }
};

// Desktop comes first among the bases, so the device exists before the engine gets its host and
// until after the engine is gone.
class OnTheDesktop : protected Desktop, public EngineTest {
protected:
    OnTheDesktop() : EngineTest(MakeHost()) {}

    void Launch() {
        Prefs::SetString("SaveTutorial", "FinishTutorial");
        engine->OpenScene("Start");
        Run(5);
    }
    // Returns once the load has had time to finish, so callers can use the battle straight away.
    void EnterBattle() {
        PopUpLoading::Instance()->LoadScence(kBattleScene, [] {
            CoreGame::Instance()->Intialize(1, 1, TypeCharacter::CharacterFighter,
                                            TypeChallenge::Traditional);
        });
        Run(6);
    }
    void Press(const std::string& key) {
        Input::FeedKey(key);
        Frames(2);
    }
    void Tap(const std::string& name) {
        // Finds a point on the node where a tap arrives; value() throws if there is none, which
        // fails the test.
        const Vec2 point = drive::screen::Reach(*drive::screen::FindNode(name)).value();
        Input::FeedPress(point);
        Input::FeedRelease(point);
        Frames(2);
    }
};

TEST_F(OnTheDesktop, SpaceOpensThePerksOnlyInARunningBattle) {
    Launch();
    // Pressed at home first, where no battle exists at all, and again below in a paused one.
    Press("Space");
    EXPECT_FALSE(drive::screen::Shows("PopupPerkGacha"));

    EnterBattle();
    Tap("ScreenGameplay/btnPause");
    Press("Space");
    EXPECT_FALSE(drive::screen::Shows("PopupPerkGacha"));

    CoreGame::Instance()->ResumeGame();
    Press("Space");
    Run(1.5f);
    Tap("PopupPerkGacha/card");
    Run(1.5f);
    EXPECT_FALSE(drive::screen::Shows("PopupPerkGacha"));
    // Choosing the card must hand the battle back in its running state.
    EXPECT_EQ(CoreGame::Instance()->statusGame, TypeStatusGame::Play);
}

TEST_F(OnTheDesktop, TheDebugKeysAndToolsWorkInABattle) {
    Launch();
    EnterBattle();
    const auto tools =
        Make("{Label: {}, MyLog: {}, TestCampPos: {}, CubeControl: {}, HackSpeed: {timeScale: 2}}");
    for (const char* key : {"T", "F", "Q"}) {
        Press(key);
    }
    // HackSpeed's timeScale of 2 doubles the step of each frame.
    EXPECT_EQ(Time::Delta(), 2 * Time::kStep);
    EXPECT_TRUE(tools->Get<Label>()->text.starts_with("Atk : "));
    CoreGame& core = *CoreGame::Instance();
    Tap("ScreenGameplay/btnPause");
    Press("W");
    EXPECT_EQ(core.statusGame, TypeStatusGame::Pause) << "the win key acts only in a running battle";
    core.ResumeGame();
    Press("W");
    // Gives the victory popup time to appear.
    Run(4);
    EXPECT_TRUE(drive::screen::Shows("PopupVictory"));
    // A further press, now that the battle is won, must leave it over.
    Press("W");
    EXPECT_EQ(core.statusGame, TypeStatusGame::Gameover);
}

TEST_F(OnTheDesktop, TheConsentLinksOpenTheirDocuments) {
    Launch();
    PopupUI::Instance()->Show<PopUpPolicy>();
    Run(0.5f);
    Tap("PopUpPolicy/btnTerms");
    Tap("PopUpPolicy/btnPolicy");
    ASSERT_EQ(opened.Count(), 2);
    // Compares only the ending, as the part before it depends on how the link is resolved.
    EXPECT_TRUE(opened[0].ends_with("/Documents/terms.html"));
    EXPECT_TRUE(opened[1].ends_with("/Documents/privacy.html"));
}

TEST_F(OnTheDesktop, TheTimeComesFromTheSecondNamedServiceWhenTheFirstFails) {
    // The failed answer carries a readable time on purpose: taking it in spite of status 503 would
    // give 1800000000 below.
    LoopbackServer first("HTTP/1.1 503 Busy\r\nConnection: close\r\n\r\n{\"unixtime\":1800000000}");
    const LoopbackServer second(
        "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
        R"({"year":2030,"month":1,"day":1,"hour":0,"minute":0,"seconds":5})");
    // Assigned in place, so the host's pointers to the device stay valid; done before the scene
    // opens, so that its requests go to these servers.
    phone = device::Device({.timeService = first.url, .timeService2 = second.url});
    engine->OpenScene("Start");
    // The servers answer in real time, so each frame is followed by a short sleep. The loop gives
    // up after 20,000 turns, at least 20 seconds, and the check below then fails.
    for (int i = 0; i < 20'000 && !User::Instance()->IsTimeKnown(); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // 2030-01-01 00:00:05 UTC, put together from the separate fields of the second answer.
    ASSERT_EQ(User::Instance()->ServerNow(), 1893456005);
    EXPECT_NE(first.Request().find("\r\nContent-Type: application/json\r\n"), std::string::npos);
}

using WithoutDebugKeys = GameTest;

// With debug keys, Space would open the perks and W would win the battle, so no popup and an
// unchanged status show that both were ignored.
TEST_F(WithoutDebugKeys, TheKeysAreDead) {
    StartAtHome();
    Do(R"(battle Traditional 1 1 CharacterFighter
          wait 2
          key Space
          key W
          wait 0.5
          expect no-panel PopupPerkGacha)");
    EXPECT_EQ(CoreGame::Instance()->statusGame, TypeStatusGame::Play);
}

}  // namespace
}  // namespace game
