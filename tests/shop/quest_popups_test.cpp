#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/menu.h"
#include "profile/events/quests.h"
#include "profile/progress/stamina.h"
#include "shop/quests/task_widgets.h"
#include "shop/rewards/slot_reward_element.h"
#include "support/home_test.h"

namespace game {
namespace {

using drive::screen::FindNode;
using drive::screen::Reach;

class QuestPopups : public HomeTest {
protected:
    void SetUp() override { Do("include tests/journeys/include/quester.drive"); }

    void OpenQuests(std::string_view tab) {
        Do(fmt::format("tap ScreenBattle/btDailyQuest\nwait 0.5\ntap PopupDailyquest/{}", tab));
    }

    void TapGo(std::string_view row) {
        const std::string name = fmt::format("PopupDailyquest/{}", row);
        Do("scroll-to " + name);
        const Node& go = *FindNode(name)->Get<TaskRow>()->btCondition->node;
        const Vec2 point = Reach(go).value();
        Do(fmt::format("touch {} {}\nwait 0.6", point.x, 1920 - point.y));
    }
};

TEST_F(QuestPopups, EachBubbleShowsItsChestAndTheBarCountsTheOpenedOnes) {
    const auto bubbles = [] {
        List<std::string> shown;
        for (int box = 1; box <= QuestBoard::kBoxes; ++box) {
            List<std::string> amounts;
            const Node& chest = *FindNode(fmt::format("PopupDailyquest/chest#{}", box));
            for (const auto& slot : chest.GetAllInChildren<SlotRewardElement>())
                amounts.push_back(slot->countTxt->text);
            shown.push_back(Join(amounts, "+"));
        }
        return Join(shown, " ");
    };
    const auto fill = [] { return FindNode("PopupDailyquest/fill")->Get<Image>()->fillAmount; };

    OpenQuests("tabDaily");
    EXPECT_EQ(bubbles(), "2K+1 20+2K 4K+3 30+10 50+1");
    EXPECT_EQ(fill(), 1);
    Do("tap PopupDailyquest/tabWeekly");
    EXPECT_EQ(bubbles(), "20K+5 50+10 50K+3 150+15 300+1");
    EXPECT_EQ(fill(), 0.5f);
}

TEST_F(QuestPopups, GoButtonsLeadToWhereTheTaskIsDone) {
    const struct {
        const char* tab;
        const char* row;
        const char* panel;
        // Must be in view there.
        const char* node = nullptr;
    } kShortcuts[]{
        {"tabDaily", "kills", "ScreenBattle"},
        {"tabDaily", "buy", "ScreenShop", "design1"},
        {"tabDaily", "boxes", "ScreenShop", "btnSilver"},
        {"tabWeekly", "upgrade", "ScreenCharacter"},
        {"tabAchievements", "gold", "ScreenShop", "goldPacks"},
        {"tabAchievements", "rubies", "ScreenShop", "btnSilver"},
        {"tabAchievements", "talents", "ScreenEvolve"},
        {"tabDaily", "challenge", "ScreenEquipment"},
        {"tabDaily", "merge", "ScreenBlacksmith"},
    };
    std::ranges::fill(Me().mDailyQuest->mSttQuest, false);
    for (const auto& [tab, row, panel, node] : kShortcuts) {
        SCOPED_TRACE(row);
        OpenQuests(tab);
        TapGo(row);
        Do(fmt::format("expect no-panel PopupDailyquest\nexpect panel {}", panel));
        if (node) Do(fmt::format("until-reachable 1 {}/{}", panel, node));
        Do("tap PopupTopBotBar/tabBattle\nwait 0.6");
    }
    EXPECT_EQ(Me().mShowPackShop, TypePackShop::PStart);

    OpenQuests("tabDaily");
    TapGo("dailyChallenge");
    Do("expect no-panel PopupDailyquest\nexpect panel PopupDailyChallenge");
}

TEST_F(QuestPopups, AShortcutToALockedFeatureLeavesThePopupOpen) {
    Me().mFeatureM1 = 0;
    Me().mLevel = 1;
    OpenQuests("tabDaily");
    const std::pair<const char*, const char*> kLocked[]{
        {"tabDaily", "dailyChallenge"}, {"tabWeekly", "dailyChallenge"}, {"tabAchievements", "talents"}};
    for (const auto& [tab, row] : kLocked) {
        Do(fmt::format("wait 3\ntap PopupDailyquest/{}", tab));
        TapGo(row);
        Do("expect text \"Feature locked\"\nexpect panel PopupDailyquest\nexpect panel ScreenBattle");
    }
}

TEST_F(QuestPopups, AClosingPopupTakesNoClaimAndOpensWholeAgain) {
    const struct {
        const char* open;
        const char* popup;
        const char* claim;
    } kPopups[]{{"PopupTopBotBar/btnStamina", "PopupStamina", "mBtRuby"},
                {"ScreenBattle/btDailyQuest", "PopupDailyquest", "btClaimAll"},
                {"ScreenBattle/btPatrol", "PopupAFK", "bt"},
                {"PopupAFK/btnQuickEarn", "PopupAFKquick", "btClaim"}};
    for (const auto& [open, popup, claim] : kPopups) {
        SCOPED_TRACE(popup);
        Do(fmt::format("tap {0}\nwait 0.5\ntap {1}/btnClose", open, popup));
        FindNode(fmt::format("{}/{}", popup, claim))->Get<Button>()->Click();
        Do(fmt::format("wait 1\nexpect no-panel {1}\ntap {0}\nwait 0.6", open, popup));
        const Node& frame = *FindNode(fmt::format("{}/mainFrame", popup));
        EXPECT_EQ(frame.Scale().x, 1);
        EXPECT_EQ(frame.LocalRotation(), 0);
        // The patrol's popup stays for the quick claim's.
        if (!std::string_view(popup).starts_with("PopupAFK")) PopupUI::Instance()->Back();
    }
    EXPECT_EQ(Me().mGold, 123456);
    EXPECT_EQ(Me().mRuby, 300);
}

TEST_F(QuestPopups, PlayWithoutStaminaOffersARefillThatPaysWhatItsLabelsSay) {
    Me().mStamina->mCurrStamina = 4;
    Me().mStamina->mTimeRevival = Me().ServerNow();
    Do("tap ScreenBattle/btnPlay\nwait 0.5\ntap PopupStamina/mBtRuby");
    EXPECT_EQ(TextOf("PopupStamina/mBtRuby"), std::to_string(300 - Me().mRuby));
    EXPECT_EQ(TextOf("PopupStamina/amount"), fmt::format("+{}", Me().mStamina->mCurrStamina - 4));
    Do("tap PopupStamina/mBtVd\nwait 0.5");
    EXPECT_EQ(TextOf("PopupStamina/amount#2"), fmt::format("+{}", Me().mStamina->mCurrStamina - 19));

    Do("tap PopupStamina/btnClose\nwait 0.5\ntap ScreenBattle/btPatrol\nwait 0.5");
    Do("tap PopupAFK/btnQuickEarn\nwait 0.5\ntap PopupAFKquick/btClaim");
    EXPECT_EQ(TextOf("PopupAFKquick/cost"), std::to_string(24 - Me().mStamina->mCurrStamina));
}

}  // namespace
}  // namespace game
