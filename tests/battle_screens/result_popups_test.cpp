/*
 * Ends a battle by victory or defeat with known gold, pieces, kills and time, then checks what the
 * result popup shows, which buttons it leaves and what reaches the profile. Win and Lose act on
 * the running battle and return once the home button can be pressed, so the tests that call them
 * start from a settled popup. The last tests ask for titles and damage shares directly, with no
 * popup open.
 */
#include "battle_screens/results/result_popups.h"

#include "battle_screens/results/battle_mode.h"
#include "battle_screens/results/popup_total_damage.h"
#include "engine/ui/label.h"
#include "framework/ui/menu.h"
#include "profile/events/quests.h"
#include "profile/progress/stamina.h"
#include "profile/user.h"
#include "support/arena_test.h"

namespace game {
namespace {

class ResultPopups : public ArenaTest {
protected:
    void SetUp() override {
        EnterArena();
        core->resourceGame = {12345, {TypeFragment::BootsDesign, TypeFragment::HunterHat}};
        core->countEmenyDead = 777;
        core->levelSpawnMng->timeUpdate = 3665;
    }

    void Win() {
        core->WinGame();
        Do("until 3 PopupVictory\nuntil-reachable 2 PopupVictory/btnHome\nwait 1");
    }

    void Lose() {
        // Both fields are set before the script runs a frame, so the defeat already finds
        // `adsRevie` true.
        core->adsRevie = true;
        hero->hpCurr = 0;
        Do("until 6 PopupFail\nuntil-reachable 2 PopupFail/btnHome\nwait 1");
    }

    // A reference into the profile, so a test sets the stamina by assigning to the call. It is
    // looked up anew each time and therefore still holds after a restart.
    static Amount& Stamina() { return User::Instance()->mStamina->mCurrStamina; }

    // What a finger can press: a settled battle is left only for home or, after a defeat, a restart.
    static List<std::string> Buttons() {
        List<std::string> names;
        for (const auto& target : drive::screen::Buttons()) {
            names.push_back(target.name);
        }
        return names;
    }
};

TEST_F(ResultPopups, AVictoryIsPaidOnceAndItsGoldIsThereAtHome) {
    Win();
    EXPECT_EQ(Buttons(), (List<std::string>{"PopupVictory/btnDamage", "PopupVictory/btnHome"}));
    EXPECT_EQ(drive::screen::FindNode("PopupVictory/killedTxt")->Get<Label>()->text, "777");
    // The clock of 3665 is expected as 1'5s, and the experience fits the same 65 seconds: 350 for
    // map 1-1 and 65 / 5 = 13 give 363. In the damage popup the first touch brings the final
    // shares and the second closes it.
    Do(R"(
        expect text "CHAPTER 1.1"
        expect text "Time: 1'5s"
        expect text x12.3K
        expect text x363
        expect-texts-fit
        tap PopupVictory/btnDamage
        wait 0.5
        touch 540 1700
        expect text 100%
        wait 0.6
        touch 540 1700
        expect no-panel PopupTotalDamage
        tap PopupVictory/btnHome
        until 5 ScreenBattle
        wait 2
        expect text 12.3K
    )");
    // The exact sum is checked because the label 12.3K would fit nearby amounts too.
    EXPECT_EQ(User::Instance()->mGold, 12345);
}

TEST_F(ResultPopups, ARestartCostsItsStaminaOnceOrIsRefused) {
    Lose();
    EXPECT_EQ(Buttons(),
              (List<std::string>{"PopupFail/btnDamage", "PopupFail/btnHome", "PopupFail/btnReset"}));
    // One short of the price of 5: the tap must take nothing and leave the popup open for the
    // second try.
    Stamina() = 4;
    Do(R"(
        expect text "New Record"
        expect no-text x12.3K
        expect-texts-fit
        tap PopupFail/btnReset
        expect text "Not enough stamina"
    )");
    EXPECT_EQ(Stamina(), 4);

    Stamina() = 10;
    // The place is kept because the button may be gone by the second touch. Two touches must cost
    // 5 once: 10 - 5 = 5, where a double charge would leave 0.
    const Vec2 restart = drive::screen::FindNode("PopupFail/btnReset")->Position();
    driver.Touch(restart);
    driver.Touch(restart);
    // The old battle has to go first, since it would pass IsSetUp by itself and end the wait too
    // early.
    ASSERT_TRUE(driver.WaitUntil(5, [this] { return !core && CoreGame::Instance()->IsSetUp(); }));
    EXPECT_EQ(Stamina(), 5);
    EXPECT_TRUE(User::Instance()->mDailyQuest->mSttQuest[ToInt(DailyQuest::TypeDailyQuest::Traditional)]);
}

TEST_F(ResultPopups, SurvivalShowsNoFightingAndItsRowsMoveOnlyOnce) {
    CoreGame::typeChallenge = TypeChallenge::Survior;
    CoreGame::levelGame = 2;
    Win();
    Do("expect text \"Survival Master (Hard)\"\nexpect no-node PopupVictory/killedTxt\nexpect no-node "
       "PopupVictory/btnDamage");

    const Ref<Node> home = drive::screen::FindNode("PopupVictory/btnHome");
    const Vec2 before = home->Position();
    // Another popup opens and closes on top, after which the rows must not be shifted a second
    // time.
    PopupUI::Instance()->Show<PopupTotalDamage>()->Close();
    EXPECT_EQ(home->Position(), before);
}

TEST_F(ResultPopups, TheTitleNamesTheMapOrTheChallengeAndItsDifficulty) {
    using enum TypeChallenge;
    // For a challenge the level picks the difficulty: 0 easy, 1 medium, 2 hard. A level outside
    // these, such as 7, falls back to easy, and the daily challenge names none.
    const std::tuple<TypeChallenge, int, int, std::string> cases[] = {
        {Traditional, 2, 3, "CHAPTER 2.3"},         {Tutorial, 1, 1, "CHAPTER 1.1"},
        {Destroyer, 1, 2, "Apocalypse (Hard)"},     {GoldFarm, 1, 1, "The bounty hunter (Medium)"},
        {SuperBig, 1, 0, "Super huge (Easy)"},      {SuperBig, 1, 7, "Super huge (Easy)"},
        {DailyChallenage, 1, 2, "Daily Challenge"},
    };
    for (const auto& [mode, chapter, level, title] : cases) {
        EXPECT_EQ(BattleMode::Of(mode).Title(chapter, level), title);
    }
}

TEST(DamageBreakdown, SharesAddUpToAHundred) {
    // Shares are cut down to whole numbers and the last entry takes the rest: three equal damages
    // give 33, 33 and 100 - 66 = 34. So a last entry without damage can still show 1, and with no
    // damage at all it shows 100.
    const std::pair<List<float>, List<int>> cases[] = {
        {{30, 30, 40}, {30, 30, 40}},
        {{1, 1, 1}, {33, 33, 34}},
        {{2, 1, 0}, {66, 33, 1}},
        {{0, 0}, {0, 100}},
        {{}, {}},
    };
    for (const auto& [damages, shares] : cases) {
        EXPECT_EQ(TotalDamageController::SharesOf(damages), shares);
    }
}

TEST(DamageBreakdown, TheSlowingEvolutionShowsBothOfItsSources) {
    // Each source has a different size, so a wrong or extra one would show in the sum: -103 must
    // give 20 + 300 = 320.
    CoreGame::PerkDamakgeInfo = {
        .mainWeapon = 1, .SkillReflectScreen = 20, .SkillSlow = 300, .SkillNuclear = 4000, .SkillCatapul = 7};
    EXPECT_EQ(TotalDamageController::GetDamage(-103), 320);
    EXPECT_EQ(TotalDamageController::GetDamage(-101), 4000);
    EXPECT_EQ(TotalDamageController::GetDamage(105), 1);
    EXPECT_EQ(TotalDamageController::GetDamage(28), 7);
}

}  // namespace
}  // namespace game
