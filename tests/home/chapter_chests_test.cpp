/*
 * Checks the row of chapter chests on the battle tab by writing claim states into the profile,
 * showing the tab again and reading the texts, the progress bar and the rewards that follow a tap.
 */
#include "engine/ui/image.h"
#include "profile/progress/chest_chapter.h"
#include "profile/shop/shops.h"
#include "support/home_test.h"

namespace game {
namespace {

class ChapterChests : public HomeTest {
protected:
    // Counts from zero, while the scripts count from one: chest#2 is Chest(1). The reference leads
    // into the live profile, so a status written here is what the row shows next.
    static ChestChapterItem& Chest(int index) { return User::Instance()->mChestChap->mLsItem[index]; }

    // The row is filled each time the battle tab is shown.
    void ShowTheRowAgain() {
        Do("tap PopupTopBotBar/tabCharacter\n tap PopupTopBotBar/tabBattle\n wait 0.5");
    }

    static float BarFill() {
        return drive::screen::FindNode("ScreenBattle/chestBar")->Find("fill")->Get<Image>()->fillAmount;
    }
};

TEST_F(ChapterChests, TheRowShowsTheFirstFiveChestsAndTheBarReachesTheLastEarned) {
    Do(R"(
        expect text 1-1:4m
        expect text 1-1:8m
        expect text Done
        expect text 1-2:3m
        expect text 1-2:7m
        expect no-text 1-3
    )");
    EXPECT_EQ(BarFill(), 0);

    // Earned but not yet claimed counts as much as claimed.
    for (const auto& [statuses, fill] : {std::pair{List<int>{0, -1, -1, -1, -1}, 0.1f},
                                         {List<int>{1, 0, 1, -1, -1}, 0.5f},
                                         {List<int>{1, 1, 1, 1, 0}, 1.f}}) {
        for (int i = 0; i < statuses.Count(); ++i) {
            Chest(i).mStatus = static_cast<ClaimStatus>(statuses[i]);
        }
        ShowTheRowAgain();
        EXPECT_EQ(BarFill(), fill);
    }
}

TEST_F(ChapterChests, ALockedChestOnlyShowsWhatItHoldsAndTheKeyChestPaysAKey) {
    Do("tap ScreenBattle/chest#2\n wait 0.3\n expect text x100\n expect no-panel PopupRewardMain");
    EXPECT_EQ(Chest(1).mStatus, ClaimStatus::Locked);

    Chest(2).mStatus = ClaimStatus::Claimable;
    ShowTheRowAgain();
    const int keys = User::Instance()->mShop->mKeyGold;
    Do("tap ScreenBattle/chest#3\n wait 1.5\n expect panel PopupRewardMain");
    EXPECT_EQ(User::Instance()->mShop->mKeyGold, keys + 1);
    EXPECT_EQ(User::Instance()->mChestChap->mIdxReceiver, 2);
}

}  // namespace
}  // namespace game
