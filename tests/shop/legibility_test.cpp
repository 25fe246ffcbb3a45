/*
 * Shows the shop, its offers, the quests and the daily and weekly goals in Vietnamese and again in
 * English, and fails where text gets too small or overflows, or a button is too small to hit. Open
 * puts a popup on screen and hands it to Check, which walks its labels and buttons. Where a popup
 * changes with a tab or with profile data, the tests change it and call Check again on the same
 * node.
 */
#include "engine/ui/button.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/week_event.h"
#include "shop/events/login_popups.h"
#include "shop/events/popup_7day_goal.h"
#include "shop/events/popup_daily_challenge.h"
#include "shop/quests/popup_dailyquest.h"
#include "shop/refills/patrol_popups.h"
#include "shop/refills/popup_stamina.h"
#include "shop/store/popup_piggy_bank.h"
#include "shop/store/popup_quy_truong_thanh.h"
#include "support/home_test.h"

namespace game {
namespace {

using drive::screen::FindNode;

constexpr float kSmallestText = 32;
constexpr float kSmallestButton = 96;

// In each language, as a player far enough on for large numbers.
class Legibility : public HomeTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Do("include tests/journeys/include/shop.drive");
        Me().mLanguage = GetParam();
        ComeHome();
    }

    // Hidden nodes count too, such as the chests' bubbles.
    static void Check(const Node& panel) {
        for (const auto& label : panel.GetAllInChildren<Label>()) {
            // With its lower bound lifted to 32, a label whose text fits only in smaller type
            // overflows here instead of passing.
            label->minSize = kSmallestText;
            EXPECT_FALSE(label->size < kSmallestText || label->Overflows())
                << panel.name << ": " << label->text;
        }
        for (const auto& button : panel.GetAllInChildren<Button>()) {
            const Vec2 size = button->node->Size();
            // The shorter side decides: a button of 200 by 90 fails on its 90.
            EXPECT_GE(std::min(size.x, size.y), kSmallestButton) << panel.name << "/" << button->node->name;
        }
    }

    template <class Popup>
    Node& Open() {
        Node& popup = *PopupUI::Instance()->Show<Popup>(ShowType::NotHide)->node;
        driver.Wait(0.6f);
        Check(popup);
        return popup;
    }
};

TEST_P(Legibility, OfTheShopAndItsOffers) {
    Do("tap PopupTopBotBar/tabShop\nwait 0.5");
    Check(*FindNode("ScreenShop/mContent"));
    Do("scroll-to ScreenShop/btnSupply10\ntap ScreenShop/btnSupply10\nwait 3");
    Check(*FindNode("PopupShopReward/rows"));
    Open<PopupPiggyBank>();
    Open<PopupQuyTruongThanh>();
    Open<PopupStamina>();
    Open<PopupAFK>();
    Open<PopupAFKquick>();
}

TEST_P(Legibility, OfEveryQuestModifierAndGoal) {
    const Node& quests = Open<PopupDailyquest>();
    Do("tap PopupDailyquest/tabWeekly\nwait 0.3\ntap PopupDailyquest/tabAchievements\nwait 0.3");
    Check(quests);

    const Node& challenge = Open<PopupDailyChallenge>();
    // Values below ShieldBlockDamage go into the hero's slot and the rest into the enemy's, while
    // the other slot keeps its last value. A modifier placed after SpawnMiniBoss124 in the enum
    // needs a new bound here.
    for (int modifier = 0; modifier <= ToInt(TypeDailyChallenge::SpawnMiniBoss124); ++modifier) {
        DailyChallenge& today = *Me().mDailyChalenge;
        const bool forHero = modifier < ToInt(TypeDailyChallenge::ShieldBlockDamage);
        (forHero ? today.mIdBuffHero : today.mIdBuffEnemy) = static_cast<TypeDailyChallenge>(modifier);
        // The popup is already on screen, so the new modifier reaches its labels through InitData.
        challenge.GetInChildren<DailyChallengeController>()->InitData();
        Check(challenge);
    }
    Open<Popup7daylogin>();
    Open<Popup30daylogin>();

    Me().mWeekEvent->mCurrDay = 6;
    const Node& goals = Open<Popup7daygoal>();
    int day = 0;
    for (const int rows : {9, 11, 11, 11, 11, 13, 13}) {
        Do(fmt::format("tap Popup7daygoal/day#{}\nwait 0.3", ++day));
        EXPECT_EQ(FindNode("Popup7daygoal/content")->ChildCount(), rows);
    }
    // The content now holds the thirteen rows of day 7, the last one tapped.
    Check(goals);
}

INSTANTIATE_TEST_SUITE_P(Shop, Legibility, testing::Values(kVietnamese, kEnglish));

}  // namespace
}  // namespace game
