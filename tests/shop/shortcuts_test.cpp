/*
 * Follows the go buttons of quest, achievement and seven-day goal rows and checks where they lead.
 * FollowEach walks a table of rows: OpenPage starts on the battle tab, TapGo presses the row's
 * button, the arrival is checked, and GoHomeFrom returns to the battle tab, where the next row has
 * to begin. The last test takes back what SetUp granted and checks that go buttons then leave the
 * popup open.
 */
#include "engine/ui/button.h"
#include "profile/events/week_event.h"
#include "shop/quests/task_widgets.h"
#include "support/home_test.h"

namespace game {
namespace {

using drive::screen::FindNode;

// Where a go button leads: a panel, and in the shop a button that must be in view.
struct Place {
    // Null marks a row whose button must refuse taps.
    const char* panel;
    // Null when arriving on the panel is proof enough.
    const char* button = nullptr;
};
constexpr Place kHome{"ScreenBattle"};
constexpr Place kChallenges{"ScreenEquipment"};
constexpr Place kDailyChallenge{"PopupDailyChallenge"};
constexpr Place kGear{"ScreenCharacter"};
constexpr Place kBlacksmith{"ScreenBlacksmith"};
constexpr Place kTalents{"ScreenEvolve"};
constexpr Place kOffers{"ScreenShop", "design1"};
constexpr Place kHeroPacks{"ScreenShop", "hero1"};
constexpr Place kBoxes{"ScreenShop", "btnGold"};
constexpr Place kRubyPacks{"ScreenShop", "ruby1"};
constexpr Place kGoldPacks{"ScreenShop", "gold1"};
// A grey button.
constexpr Place kNowhere{nullptr};

// A new player, who has done none of the tasks but may go everywhere.
class Shortcuts : public HomeTest {
protected:
    using Rows = std::initializer_list<std::pair<const char*, Place>>;

    void SetUp() override {
        HomeTest::SetUp();
        Me().mFeatureM1 = 2;
        Me().mLevel = 2;
    }

    // Needs the battle tab in front, since both entry buttons sit on ScreenBattle. Any popup other
    // than Popup7daygoal is opened through btDailyQuest.
    void OpenPage(const std::string& popup, std::string_view tab) {
        const char* button = popup == "Popup7daygoal" ? "bt7goal" : "btDailyQuest";
        Do(fmt::format("tap ScreenBattle/{}\nwait 0.5\ntap {}/{}", button, popup, tab));
    }

    // The row is scrolled into view first: Reach yields no point for a button a finger cannot get
    // to, and value() would then throw.
    void TapGo(const std::string& popup, std::string_view row) {
        const std::string name = fmt::format("{}/{}", popup, row);
        Do("scroll-to " + name);
        const Vec2 point = drive::screen::Reach(*FindNode(name)->Get<TaskRow>()->btCondition->node).value();
        // The touch command measures y from the opposite edge to Reach on a screen 1920 high, so a
        // point at y 300 is touched at 1620.
        Do(fmt::format("touch {} {}\nwait 0.6", point.x, 1920 - point.y));
    }

    void FollowEach(const std::string& popup, std::string_view tab, Rows rows) {
        for (const auto& [row, place] : rows) {
            SCOPED_TRACE(row);
            OpenPage(popup, tab);
            // A grey button opens nothing that would replace the popup, so it is closed by hand
            // before the next row.
            if (!place.panel) {
                EXPECT_FALSE(
                    FindNode(fmt::format("{}/{}", popup, row))->Get<TaskRow>()->btCondition->AcceptsTaps());
                Do(fmt::format("tap {}/btnClose\nwait 0.5", popup));
                continue;
            }
            TapGo(popup, row);
            Do(fmt::format("expect no-panel {}\nexpect panel {}", popup, place.panel));
            // The shop places share one panel, so only a reachable button tells kOffers from
            // kRubyPacks.
            if (place.button) Do(fmt::format("until-reachable 0.1 {}/{}", place.panel, place.button));
            GoHomeFrom(place.panel);
        }
        // Checked once, after the last row, so no shop visit in the table may leave another value
        // behind.
        EXPECT_EQ(Me().mShowPackShop, TypePackShop::PStart);
    }

private:
    void GoHomeFrom(std::string_view panel) {
        // These two are closed with their own button before the battle tab is tapped; the other
        // places go straight to the tab.
        if (panel == kDailyChallenge.panel || panel == kBlacksmith.panel) {
            Do(fmt::format("tap {}/btnClose\nwait 0.5", panel));
        }
        Do("tap PopupTopBotBar/tabBattle\nwait 0.6");
    }
};

TEST_F(Shortcuts, OfTheDailyQuests) {
    FollowEach("PopupDailyquest", "tabDaily",
               {{"login", kNowhere},
                {"battle", kHome},
                {"challenge", kChallenges},
                {"gold", kOffers},
                {"stamina", kHome},
                {"boxes", kBoxes},
                {"upgrade", kGear},
                {"merge", kBlacksmith},
                {"buy", kOffers},
                {"kills", kHome},
                {"dailyChallenge", kDailyChallenge}});
}

TEST_F(Shortcuts, OfTheWeeklyQuests) {
    FollowEach("PopupDailyquest", "tabWeekly",
               {{"challenge", kChallenges},
                {"stamina", kHome},
                {"boxes", kBoxes},
                {"upgrade", kGear},
                {"merge", kBlacksmith},
                {"kills", kHome},
                {"dailyChallenge", kDailyChallenge}});
}

TEST_F(Shortcuts, OfTheAchievements) {
    // A row name does not fix its place across tabs: gold leads to gold1 here but to design1 from
    // the daily page.
    FollowEach("PopupDailyquest", "tabAchievements",
               {{"login", kNowhere},
                {"level", kHome},
                {"kills", kHome},
                {"gold", kGoldPacks},
                {"stamina", kHome},
                {"merge", kBlacksmith},
                {"boxes", kBoxes},
                {"rarity", kGear},
                {"upgrade", kGear},
                {"heroes", kHeroPacks},
                {"bosses", kHome},
                {"rubies", kBoxes},
                {"maps", kHome},
                {"talents", kTalents}});
}

TEST_F(Shortcuts, OfTheSevenDayGoals) {
    // Set before the first OpenPage, so the popup already finds day 6 when its day#7 tab is
    // tapped.
    Me().mWeekEvent->mCurrDay = 6;
    FollowEach("Popup7daygoal", "day#7",
               {{"Login", kNowhere},
                {"LevelUrs", kNowhere},
                {"PointTT", kTalents},
                {"OwnEq", kBoxes},
                {"UpGear", kGear},
                {"Enemy", kHome},
                {"Gold", kGoldPacks},
                {"Ruby", kRubyPacks},
                {"Chest", kBoxes},
                {"Map", kHome},
                {"WearEq", kGear},
                {"Gold2", kGoldPacks},
                {"Ruby2", kRubyPacks}});
}

TEST_F(Shortcuts, ToALockedFeatureLeaveThePopupOpen) {
    Me().mFeatureM1 = 0;
    Me().mLevel = 1;
    // Opened only once: a locked button leaves the popup up, so the loop just changes tabs.
    OpenPage("PopupDailyquest", "tabDaily");
    const std::pair<const char*, const char*> kLocked[]{
        {"tabDaily", "challenge"}, {"tabWeekly", "dailyChallenge"}, {"tabAchievements", "talents"}};
    for (const auto& [tab, row] : kLocked) {
        // The pause gives the message of the row before time to go, so that it is not taken for
        // this row's.
        Do(fmt::format("wait 3\ntap PopupDailyquest/{}", tab));
        TapGo("PopupDailyquest", row);
        Do("expect text \"Feature locked\"\nexpect panel PopupDailyquest\nexpect panel ScreenBattle");
    }
}

}  // namespace
}  // namespace game
