/*
 * Plays the tutorial from the film and the guided battle to the steps at home, and checks where it
 * resumes after a quit, a death or lost preferences. The step reached is kept as text in the
 * preferences; at a start the game reads it, or works it out from the profile, and then shows the
 * film or goes home. Tests reach a step by playing to it or by writing preferences before the
 * start, then compare the saved step with what is on the screen. `Tutorial/btnPointer` on the
 * screen is the sign that a step is waiting for a tap.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/core/core_game.h"
#include "battle_screens/tutorial/tutorial_ctrl.h"
#include "framework/core/text_utils.h"
#include "framework/ui/popup_loading.h"
#include "hero/character/player_character.h"
#include "home/main/main_menu_controller.h"
#include "profile/gear/equipment.h"
#include "profile/progress/heroes.h"
#include "profile/user.h"
#include "support/game_test.h"

namespace game {
namespace {

class Tutorial : public GameTest {
protected:
    // Read afresh at each call, so a test can follow the step as it moves on.
    static std::string Saved() { return TutorialCtrl::GetKeyTutorialCurr(); }
    static bool IsPointing() { return static_cast<bool>(drive::screen::FindNode("Tutorial/btnPointer")); }
    static CoreGame& Core() { return *CoreGame::Instance(); }

    void BeginFirstBattle() { Do("include tests/journeys/include/first_battle.drive\ntouch 540 1400"); }

    void OpenFirstLevelUp() {
        Core().LevelUp();
        Do("until 1 PopupPerkGacha\nwait 1");
    }

    // From now on exactly so many enemies stand near the hero, and all others too far away.
    void HoldCrowd(int count) {
        // The positions are set again before each frame, so enemies that walk cannot change the
        // count. With `count` at 25, the first 25 stand at 4.7 from the hero and the others at 7,
        // each 13 degrees further round than the one before. `count` is captured by value because
        // the callback outlives this call.
        driver.beforeFrame.Set([count] {
            int placed = 0;
            for (const auto& enemy : Core().allCharacter) {
                const float distance = placed < count ? 4.7f : 7;
                enemy->SetPosition(CoreGame::Hero().Position() +
                                   CoreGame::DirFromAngle(13.f * placed++) * distance);
            }
        });
    }

    void Die() {
        CoreGame::Hero().isDestroy = true;
        Do("until 5 PopupFail");
    }
};

TEST_F(Tutorial, TheSavedStepChoosesBetweenTheIntroAndHome) {
    // In the main script a step that is unknown or belongs to the battle leads to the film, while
    // a step at home is resumed there. The patrol script starts at its own first step instead when
    // the saved one is unknown, and an unknown script leaves nothing to do.
    const struct {
        const char* script;
        const char* step;
        bool showsIntro;
        List<std::string> pending;
    } cases[] = {
        {"MainTutorial", "NoSuchStep", true, {}},
        {"MainTutorial", "TutorialLevelUp", true, {}},
        {"MainTutorial", "TutorialClickQuickEquip", false, {"TutorialClickQuickEquip"}},
        {"MainTutorial", "FinishTutorial", false, {}},
        {"PatrolTutorial", "FinishTutorial", false, {}},
        {"PatrolTutorial", "NoSuchStep", false, {"TutorialClickQuickEarns"}},
        {"NoSuchScript", "WatchVideo", false, {}},
    };
    for (const auto& [script, step, showsIntro, pending] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", script, step));
        Do(fmt::format("pref KeyScriptTutorial {}\npref SaveTutorial {}\nstart\nwait 5", script, step));
        EXPECT_EQ(SceneManager::ActiveScene() != kHomeScene, showsIntro);
        Do(showsIntro ? "expect node VideoGame/btnSkip" : "expect panel ScreenBattle");
        if (!showsIntro) {
            // The pending steps are compared only for starts that end at home; for the others the
            // skip button of the film is the proof.
            EXPECT_EQ(TutorialCtrl::Instance()->ScriptTutorial, pending);
        }
        // Each row needs a new start, because the preferences written by the row have to be read
        // at launch.
        driver.Quit();
    }
}

TEST_F(Tutorial, EveryCaptionOfTheFilmFitsInBothLanguages) {
    for (const int language : {kEnglish, kVietnamese}) {
        Do("start");
        User::Instance()->mLanguage = language;
        // The captions change as the film runs, so the texts are measured once a second for 39
        // seconds.
        for (int second = 0; second < 39; ++second) {
            Do("wait 1\nexpect-texts-fit");
        }
        driver.Quit();
    }
}

TEST_F(Tutorial, TheUltimateIsTaughtAtTwentySixNearEnemiesButNeverUnderAPopup) {
    BeginFirstBattle();
    // The hero must neither die nor thin out the crowd: he is made immortal, his weapon is
    // stopped, and 40 enemies are more than any count held below.
    Do("immortal on\nspawn Stone3 40");
    CoreGame::Hero().pauseWeapon = true;
    HoldCrowd(30);
    driver.Wait(0.2f);
    EXPECT_FALSE(IsPointing()) << "before the first level-up";

    // The crowd drops below the limit before the level-up, so the lesson cannot begin before the
    // popup is open.
    HoldCrowd(25);
    driver.Wait(0.2f);
    OpenFirstLevelUp();
    HoldCrowd(30);
    Do("wait 0.2\nexpect panel PopupPerkGacha");
    EXPECT_FALSE(IsPointing()) << "under the perk popup";

    // The same care when the popup closes: 25 enemies are one too few, so the battle must simply
    // go on. The next step to 26 is then the only thing that can start the lesson.
    HoldCrowd(25);
    Do("wait 0.1\ntap PopupPerkGacha/card\nwait 0.3");
    ASSERT_EQ(Core().statusGame, TypeStatusGame::Play);

    HoldCrowd(26);
    driver.Wait(0.1f);
    EXPECT_EQ(Core().statusGame, TypeStatusGame::Pause);
    // The touch beside the pointer comes first; the tap on the pointer must still find the lesson
    // waiting, then resume the battle and set off the ultimate.
    Do("touch 540 900\ntap Tutorial/btnPointer");
    EXPECT_EQ(Core().statusGame, TypeStatusGame::Play);
    EXPECT_GT(CoreGame::Hero().timeUntimate, 0);

    // 26 enemies are still held near the hero, so only the fact that the lesson was given keeps
    // the hand away.
    driver.Wait(0.2f);
    EXPECT_FALSE(IsPointing()) << "a second time";
}

TEST_F(Tutorial, QuittingAtTheResultResumesAtTheCharacterTabEvenOffline) {
    Do("online off");
    BeginFirstBattle();
    OpenFirstLevelUp();
    Do("tap PopupPerkGacha/card");
    // Taking the first card does not move the saved step yet. It changes at the result, so
    // quitting before that plays the battle again.
    EXPECT_EQ(Saved(), "WatchVideo");
    Die();
    Do("until-reachable 2 Tutorial/btnPointer");
    EXPECT_EQ(Saved(), "TutorialClickHeroes");
    // The pointer is the one thing that can be pressed, so the player cannot wander off past the
    // step.
    ASSERT_EQ(drive::screen::Buttons().Count(), 1);

    // Once with the announcements still to come, and once more after the first tap.
    for (int launch = 0; launch < 2; ++launch) {
        Do("restart\ndismiss 6\ntap Tutorial/btnPointer\nexpect panel ScreenCharacter");
        // The first tap opens the character tab but does not finish the step, so a quit at this
        // point brings the same hand back.
        EXPECT_EQ(Saved(), "TutorialClickHeroes");
    }
    // Only the second tap, within the character tab, ends the tutorial.
    Do("wait 0.5\ntap Tutorial/btnPointer");
    EXPECT_EQ(Saved(), "FinishTutorial");
}

// At either result the hand points at the way home from below, clear of the damage button above it, and
// stays mostly on the screen.
class HandAtTheResult : public Tutorial, public testing::WithParamInterface<bool> {};

// Runs once for each result, since the two popups have their own buttons and the hand must suit
// both.
TEST_P(HandAtTheResult, LeavesTheDamageButtonInSight) {
    const bool wins = GetParam();
    BeginFirstBattle();
    OpenFirstLevelUp();
    Do("tap PopupPerkGacha/card");
    if (wins) {
        Core().WinGame();
        Do("until 5 PopupVictory");
    } else {
        Die();
    }
    Do("until-reachable 2 Tutorial/btnPointer");
    const std::string panel = wins ? "PopupVictory" : "PopupFail";
    // The two buttons are measured once, before the loop, while the hand is measured at each look
    // because it moves.
    const Rect damage = drive::screen::FindNode(panel + "/btnDamage")->WorldRect();
    const Rect home = drive::screen::FindNode(panel + "/btnHome")->WorldRect();
    // Through the whole of a tap.
    for (int look = 0; look < 6; ++look) {
        // World y grows upwards, so the hand's top must lie below the damage button's bottom. A
        // centre above 0 keeps at least half of it over the lower edge of the screen, and it must
        // still touch the home button or cover its centre.
        const Rect hand = drive::screen::FindNode("Tutorial/hand")->WorldRect();
        EXPECT_FALSE(hand.Overlaps(damage));
        EXPECT_LT(hand.max.y, damage.min.y);
        EXPECT_GT(hand.Center().y, 0);
        EXPECT_TRUE(hand.Contains(home.Center()) || hand.Overlaps(home));
        driver.Wait(0.2f);
    }
}

// Names the two runs after their result, so a failure reads as Victory or Defeat and not as a bare
// index.
INSTANTIATE_TEST_SUITE_P(Tutorial, HandAtTheResult, testing::Bool(),
                         [](const auto& wins) { return wins.param ? "Victory" : "Defeat"; });

TEST_F(Tutorial, ADeathBeforeTheFirstLevelUpLeavesThePlayerFreeAndTheTutorialToCome) {
    BeginFirstBattle();
    Die();
    // The reset button can be reached, so no pointer holds the player at this result. Both the
    // restarted battle and a new launch show the first tutorial popup again, because no step was
    // saved. The policy popup stays away the second time, as the consent was kept.
    Do(R"(until-reachable 2 PopupFail/btnReset
          tap PopupFail/btnReset
          until 6 PopUpTutorial_1
          wait 1
          touch 540 1400
          expect no-panel PopUpTutorial_1
          restart
          wait 1
          tap VideoGame/btnSkip
          expect no-panel PopUpPolicy
          until 6 PopUpTutorial_1)");
}

// Preferences that are gone, that refuse to be read (here a folder in their place), that were damaged or that
// hold a step which names none hold no step of the tutorial: the profile tells how far the player has come.
// Only a new player sees the film and the battle, whose rewards nobody is paid twice; one who has played that
// battle is led on at home, a veteran is left alone. Beside the consent in whole preferences, a missing step
// is the battle's own, as before: that battle ended before its first level-up.
TEST_F(Tutorial, LostPreferencesTakeTheStepFromTheProfile) {
    namespace fs = std::filesystem;
    // A file that cannot be opened gives an empty text and no error, so the first save is checked
    // for its content before it is used.
    const auto readFile = [](const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    };
    // Sums up what a player owns in one line, so that two moments can be compared as text and a
    // reward paid in between shows up.
    const auto holdings = [] {
        const User& user = *User::Instance();
        return fmt::format("level {} exp {} gold {} rubies {} heroes {} gear {}", user.mLevel, int(user.mExp),
                           int(user.mGold), int(user.mRuby), user.mHeroes->Cv2String(),
                           user.mEquipment->mLsItem.Count());
    };
    const std::string folder = driver.DataFolder();

    // A player who has finished the guided battle and quits at its result.
    BeginFirstBattle();
    OpenFirstLevelUp();
    Do("tap PopupPerkGacha/card");
    Die();
    Do("until-reachable 2 Tutorial/btnPointer\nwait 1");
    // The game is closed before its save is read, so the file holds the finished battle.
    driver.Quit();
    const std::string firstBattle = readFile(folder + "/user.dat");
    ASSERT_NE(firstBattle.find(R"("firstgear":1,)"), std::string::npos);
    const std::string veteran = readFile("tests/profile/saves/veteran.dat");

    // An empty `save` stands for a new player, and `step` is what must be saved after each launch.
    // The first battle gives two answers: with no preferences at all the profile leads on to the
    // heroes, but whole preferences with only the consent send the player back to the film.
    const struct {
        const char* profile;
        std::string save;
        std::string_view prefs;
        std::string_view step;
    } cases[] = {
        {"new", "", "missing", "WatchVideo"},
        {"new", "", "unreadable", "WatchVideo"},
        {"first battle", firstBattle, "missing", "TutorialClickHeroes"},
        {"first battle", firstBattle, "unreadable", "TutorialClickHeroes"},
        {"first battle", firstBattle, "only the consent", "WatchVideo"},
        {"veteran", veteran, "missing", "FinishTutorial"},
        {"veteran", veteran, "unreadable", "FinishTutorial"},
        {"veteran", veteran, "only the consent", "FinishTutorial"},
        {"first battle", firstBattle, "damaged, the consent kept", "TutorialClickHeroes"},
        {"veteran", veteran, "a step that names none", "FinishTutorial"},
    };
    for (const auto& [profile, save, prefs, step] : cases) {
        SCOPED_TRACE(fmt::format("{}, preferences {}", profile, prefs));
        for (const auto& file : fs::directory_iterator(folder)) {
            // A row may have left a folder named prefs.json, which is why the removal has to cope
            // with folders as well as files.
            fs::remove_all(file.path());
        }
        if (!save.empty()) std::ofstream(folder + "/user.dat") << save;
        // A folder in the place of the file can be neither read nor overwritten as one, which
        // makes the preferences unreadable without touching any access rights.
        if (prefs == "unreadable") fs::create_directory(folder + "/prefs.json");
        if (prefs == "only the consent") std::ofstream(folder + "/prefs.json") << R"({"key_policy_x": 1})";
        if (prefs == "damaged, the consent kept") {
            // The step's text is broken off before its closing quote, so the file is no longer
            // valid JSON although the line with the consent is whole.
            std::ofstream(folder + "/prefs.json")
                << "{\n  \"SaveTutorial\": \"TutorialCli\n  \"key_policy_x\": 1\n}\n";
        }
        if (prefs == "a step that names none") {
            std::ofstream(folder + "/prefs.json")
                << R"({"SaveTutorial": "FinishTutorigl", "key_policy_x": 1})";
        }
        // And so at every start.
        for (int launch = 0; launch < 2; ++launch) {
            Do("start");
            // Taken right after the start, so the announcements closed below must not change what
            // the player owns.
            const std::string before = holdings();
            if (step == "WatchVideo") {
                Do("wait 1\ntap VideoGame/btnSkip\nwait 1");
                // The consent is asked for as long as the preferences cannot keep it.
                if (drive::screen::Shows("PopUpPolicy")) Do("tap PopUpPolicy/btnAccept");
                Do("until 6 PopUpTutorial_1");
            } else {
                Do("dismiss 6\nexpect panel ScreenBattle\nexpect no-node VideoGame/btnSkip");
                EXPECT_EQ(holdings(), before);
                // A veteran has no step left and gets no pointer; the player of the first battle
                // does, and the tap opens the character tab without finishing the step.
                EXPECT_EQ(IsPointing(), step != "FinishTutorial");
                if (IsPointing()) Do("tap Tutorial/btnPointer\nexpect panel ScreenCharacter");
            }
            EXPECT_EQ(Saved(), step);
            driver.Quit();
        }
        // The folder must still be there after two launches, and in the other rows no folder may
        // have appeared in place of the file.
        EXPECT_EQ(fs::is_directory(folder + "/prefs.json"), prefs == "unreadable");
    }
}

TEST_F(Tutorial, TheFirstAccountLevelLeadsToThePatrolEvenFromAnotherTab) {
    StartAtHome();
    Do("tap PopupTopBotBar/tabShop");
    // The experience is given while the shop is open and must raise the account level, or the call
    // below would have nothing to lead on from.
    User::Instance()->AddExp(1500);
    ASSERT_GT(User::Instance()->mLevel, 1);
    MainMenuController::Instance()->CallLevelUpCaseFromOther();
    Do("dismiss 2");
    // The step is saved at once but the hand does not show, because the shop is still the open
    // tab. It appears after the change to the battle tab, and its second tap opens the patrol
    // popup and ends the tutorial.
    EXPECT_EQ(Saved(), "TutorialClickPatrol");
    EXPECT_FALSE(IsPointing());

    Do("tap PopupTopBotBar/tabBattle\nwait 1\ntap Tutorial/btnPointer\nwait 1\ntap Tutorial/btnPointer");
    Do("expect panel PopupAFKquick");
    EXPECT_EQ(Saved(), "FinishTutorial");
}

}  // namespace
}  // namespace game
