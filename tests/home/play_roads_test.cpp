/*
 * Follows the ways from the home screen into a battle: the challenge cards with their chests, and
 * the map picker when stamina is short. SetUp fixes the date and opens the modes; a test then sets
 * levels and stamina in the profile, goes to the place and taps. A start that goes through shows
 * in CoreGame, in the stamina, in the daily quest and in the recorded calls, while a refused one
 * must leave the stamina as it was.
 */
#include "battle/core/core_game.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/text_utils.h"
#include "home/main/main_menu_controller.h"
#include "profile/challenges/challenges.h"
#include "profile/events/quests.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/stamina.h"
#include "support/home_test.h"

namespace game {
namespace {

// A Sunday, when every challenge mode is open, for a player who has unlocked them.
class PlayRoads : public HomeTest {
protected:
    // The clock is set first so that the home starts on that date: 1700400000 is 13:20 universal
    // time on a Sunday. ResetData comes last, when the profile and the date are there, and opens
    // the slots of that weekday.
    void SetUp() override {
        Do("clock 1700400000");
        HomeTest::SetUp();
        Me().mFeatureM1 = 2;
        Me().mChallenge->ResetData();
    }

    // mTimeRevival moves along with the amount, or points earned since the old time could be added
    // before the tap.
    static void SetStamina(int stamina) {
        Me().mStamina->mCurrStamina = stamina;
        Me().mStamina->mTimeRevival = Me().ServerNow();
    }

    static bool IsChallengeQuestDone() {
        return Me().mDailyQuest->mSttQuest[ToInt(DailyQuest::TypeDailyQuest::Challenge)];
    }
};

TEST_F(PlayRoads, EachCardStartsItsModeAtItsDifficultyAndPaysOnce) {
    using enum TypeChallenge;
    // Neighbouring rows have different levels, so a card that started the next card's difficulty
    // would be noticed.
    const struct {
        TypeChallenge mode;
        int level;
        const char* tag;
    } cases[] = {{Survior, 2, "Challenge_BTST"},
                 {Destroyer, 0, "Challenge_TPHD"},
                 {GoldFarm, 1, "Challenge_TSTT"},
                 {SuperBig, 2, "Challenge_STKL"}};
    int card = 0;
    for (const auto& row : cases) {
        const std::string start = fmt::format("ScreenEquipment/startBt#{}", ++card);
        SCOPED_TRACE(start);
        Me().mChallenge->GetItem(row.mode).mCurrLv = row.level;
        // Filled again for each card: a start takes 5 of the 10, and a double touch that paid
        // twice would leave 0.
        SetStamina(10);
        Do("tap PopupTopBotBar/tabChallenge\nwait 1\nscroll-to " + start);
        CallsWith("");
        // Taken after the scroll, since scrolling moves the button.
        const Vec2 point = *drive::screen::Reach(*drive::screen::FindNode(start));
        driver.Touch(point);
        driver.Touch(point);
        Do("until 5 ScreenGameplay");

        // A challenge passes its level on as it is, counted from 0, while the traditional mode
        // adds 1. The chapter has no fixed value here, so its range is checked instead.
        EXPECT_EQ(std::pair(CoreGame::typeChallenge, CoreGame::levelGame), std::pair(row.mode, row.level));
        EXPECT_GE(CoreGame::chapterGame, 1);
        EXPECT_LE(CoreGame::chapterGame, GameProgress::kChapters);
        EXPECT_EQ(Me().mStamina->mCurrStamina, 5);
        EXPECT_TRUE(IsChallengeQuestDone());
        EXPECT_EQ(CallsWith(fmt::format("dunmarrow_location_start={}-dunmarrow_start_at=1", row.tag)), 1);
        ComeHome();
    }
}

TEST_F(PlayRoads, AChallengeNeedsStaminaALevelLeftAndTheServerTime) {
    // At level 3 the three difficulties are beaten and the card loses its start button. Three
    // buttons are left, so #4 finds none, and the plain name reaches a card that can still be
    // started.
    Me().mChallenge->mLsItem[0].mCurrLv = 3;
    SetStamina(4);
    Do(R"(
        tap PopupTopBotBar/tabChallenge
        wait 1
        expect text "eternal darkness"
        expect no-node ScreenEquipment/startBt#4
        tap ScreenEquipment/startBt
        expect panel PopupStamina
    )");
    EXPECT_EQ(Me().mStamina->mCurrStamina, 4);
    EXPECT_FALSE(IsChallengeQuestDone());

    // Without the server time a card is still described, but no start button is offered.
    Do(R"(
        online off
        restart
        wait 6
        tap PopupTopBotBar/tabChallenge
        wait 1
        expect text "Please connect"
        expect node ScreenEquipment/incarnation
        expect text "easy to pass"
        expect no-node ScreenEquipment/startBt
    )");
}

TEST_F(PlayRoads, ACardShowsHowFarItsModeGotAndABubbleWhatALockedChestHolds) {
    // mode is the slot in mLsItem and not the number of the card on the screen: slot 2 is closed
    // on a Sunday, so slot 3 is the third card. The chest states are raw numbers and must keep
    // step with ClaimStatus.
    const auto set = [](int mode, int level, std::array<int, 3> chests) {
        ChallengeItem& item = Me().mChallenge->mLsItem[mode];
        item.mCurrLv = level;
        for (int i = 0; i < 3; ++i) {
            item.mStatusRw[i] = static_cast<ClaimStatus>(chests[i]);
        }
    };
    set(0, 3, {1, 1, 0});
    set(1, 1, {0, -1, -1});
    set(3, 0, {-1, -1, -1});
    Do("tap PopupTopBotBar/tabChallenge\n wait 1.5");
    const auto part = [](std::string_view card, std::string_view name) {
        return drive::screen::FindNode(fmt::format("ScreenEquipment/{}", card))->Find(name);
    };
    const auto fill = [&part](std::string_view card) { return part(card, "fill")->Get<Image>()->fillAmount; };

    // All three beaten today: no difficulty and no start, but the hardest description.
    EXPECT_EQ(fill("survival"), 1);
    EXPECT_FALSE(part("survival", "chedoBt")->IsActive());
    EXPECT_FALSE(part("survival", "startBt")->IsActive());
    EXPECT_EQ(part("survival", "desClg")->Get<Label>()->text,
              TextUtils::getText(TextUtils::CLG_BACTHAYSINHTON_DES_3));
    // Level 1 fills half the bar and names the second difficulty, Medium. Level 0 leaves the bar
    // empty and level 3 fills it.
    EXPECT_EQ(fill("apocalypse"), 0.5f);
    EXPECT_EQ(part("apocalypse", "chedoTxt")->Get<Label>()->text, "Medium");
    EXPECT_EQ(fill("bounty"), 0);

    // A bubble closes when another chest of its card opens one, not when one of another card does.
    Do(R"(
        scroll-to ScreenEquipment/chestEasy#3
        tap ScreenEquipment/chestEasy#3
        expect text x15
        scroll-to ScreenEquipment/chestMedium#2
        tap ScreenEquipment/chestMedium#2
        expect text x50
        tap ScreenEquipment/chestHard#2
        expect no-text x50
        expect text x100
        expect text x15
        expect no-panel PopupRewardMain
    )");
}

TEST_F(PlayRoads, ThePreviewFollowsAMapPickedWithoutStamina) {
    // Makes 1-2 a map that has been reached; without that the picker would offer no Play for it.
    Me().mGamePrg->mMaxMap = 1;
    SetStamina(4);
    Do("tap ScreenBattle/btnChapter\nwait 1");
    // Swiping between tabs is off while the picker is open, and must be back after it closes.
    EXPECT_FALSE(MainMenuController::Instance()->canSwipe);
    Do(R"(
        tap-text 1-2
        tap PopupChapterSelect/btPlay
        wait 0.5
        tap PopupStamina/btnClose
        wait 0.5
        tap PopupChapterSelect/btnClose
        expect text "Chapter 1-2"
    )");
    // Pressing Play made 1-2 the current map even though the start was refused, so the label and
    // the boss follow it while nothing was paid. One child means that the old boss is gone.
    EXPECT_EQ(Me().mStamina->mCurrStamina, 4);
    EXPECT_EQ(drive::screen::FindNode("ScreenBattle/bossHolder")->ChildCount(), 1);
    EXPECT_TRUE(MainMenuController::Instance()->canSwipe);
}

}  // namespace
}  // namespace game
