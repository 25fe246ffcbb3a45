/*
 * Checks two debugging helpers: TestInventory, which fills a profile with gear, and the dumps,
 * which write parts of the saved state to the error log. The first is judged by the items it
 * creates, the second by fragments searched for in the logged errors.
 */
#include "profile/debug/dumps.h"
#include "profile/debug/test_inventory.h"
#include "profile/events/quests.h"
#include "profile/progress/data_config.h"
#include "profile/progress/game_progress.h"
#include "profile_test.h"

namespace game {
namespace {

using DebugAids = ProfileTest;

TEST_F(DebugAids, TheTestInventoryFillsOnlyAProfileThatHasNoFile) {
    StartFrom(Veteran());
    TestInventory::CreateData();
    const GearList& items = Me().mEquipment->mLsItem;
    // 23 kinds with stars 0 to 15 and 6 kinds with stars 0 to 9 make 428 items, so index 15 is the
    // first kind at its highest star.
    ASSERT_EQ(items.Count(), 23 * 16 + 6 * 10);
    EXPECT_EQ(items[15]->cv2String(), "16-1-15-270-0");
    EXPECT_EQ(items.back()->cv2String(), "428-1005-9-0-0");
    EXPECT_EQ(Me().mBag->GetNumberPiece(107), 27);

    Own(6, 0);
    Do("restart");
    TestInventory::CreateData();
    // The 428 items and the one added survive the restart, and the second call adds nothing to
    // them.
    EXPECT_EQ(Me().mEquipment->mLsItem.Count(), 429);
}

TEST_F(DebugAids, TheDumpsShowTheSavedState) {
    StartFrom(Veteran());
    driver.errors.Allow("");
    LogError(*Me().mBag);
    LogError(*Me().mGamePrg);
    LogError(*Me().mEquipment);
    LogError(*Me().mDailyQuest);
    LogErr(*Me().mDataCfg->FindEquip(15));
    for (const char* line : {"102 = 50", "MaxChapter = 1 - MaxMap = 2 - CurrChapter = 1 - CurrMap = 1",
                             "id = 12 - idcf = 40 - Star = 2 - Level = 3 - Using = 1 - SuperSet = True",
                             "\"1=0=-1=-1=-1\"", "id = 15 - Slot = 1 - "}) {
        EXPECT_EQ(driver.errors.Count(line), 1) << line;
    }
}

}  // namespace
}  // namespace game
