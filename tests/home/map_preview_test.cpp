/*
 * Checks the boss preview on the home screen and the chapter picker against the current map in
 * GameProgress. The first test sets a map, dispatches OnChangeMap and follows the boss by time
 * through one round of walk, turn, rest and return. The second opens the picker on one chapter
 * after another, then browses to other maps and closes it. Chapters and maps count from 0 in the
 * profile and from 1 in texts and node names.
 */
#include "engine/anim/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/events.h"
#include "profile/progress/game_progress.h"
#include "support/home_test.h"

namespace game {
namespace {

class MapPreview : public HomeTest {};

TEST_F(MapPreview, TheBossWalksAcrossItsMapAndIdlesAtTheFarEnd) {
    struct Case {
        int chapter;
        int map;
        float height;
        float idleSeconds;
    };
    // Case{3, 2} is map 4-3. Height and rest differ between the bosses, while the walk from x 123
    // to -140 takes the same 4 s.
    for (const Case& each : {Case{3, 2, -20, 0.6f}, Case{0, 1, -52, 4.8f}, Case{1, 0, -150, 1.4f}}) {
        SCOPED_TRACE(fmt::format("map {}-{}", each.chapter + 1, each.map + 1));
        GameProgress& progress = *User::Instance()->mGamePrg;
        progress.mCurrChapter = each.chapter;
        progress.mCurrMap = each.map;
        EventDispatcher::Instance()->Dispatch(EventKey::OnChangeMap);
        Node& holder = *drive::screen::FindNode("ScreenBattle/bossHolder");
        // The boss of the map before may still be in the holder in this frame, so the new one is
        // taken as the last child. By 0.05 s later it must be alone.
        Node& boss = holder.Child(holder.ChildCount() - 1);
        EXPECT_EQ(boss.LocalPosition(), Vec2(123, each.height));
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
        // Kept for comparison: a turn flips the sign of the x scale and leaves its size.
        const float facing = boss.Scale().x;
        driver.Wait(0.05f);
        EXPECT_EQ(holder.ChildCount(), 1);

        // Across to the left end, where it turns and rests.
        driver.Wait(4);
        EXPECT_NEAR(boss.LocalPosition().x, -140, 0.01f);
        EXPECT_EQ(boss.Scale().x, -facing);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
        driver.Wait(0.1f);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "idle1");
        // The rest is bracketed. With 0.6 s of it, the boss still walks at 4.05 s after the
        // change, idles at 4.15 s and at 4.65 s, and walks again at 4.75 s.
        driver.Wait(each.idleSeconds - 0.1f);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "idle1");

        // Back, where it turns and sets off again at once.
        driver.Wait(0.1f);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
        driver.Wait(3.9f);
        // The walk back is not quite over, hence the wide tolerance. At 263 units in 4 s, about 66
        // a second, 4 units are some 0.06 s.
        EXPECT_NEAR(boss.LocalPosition().x, 123, 4);
        EXPECT_EQ(boss.Scale().x, -facing);
        driver.Wait(0.1f);
        EXPECT_EQ(boss.Scale().x, facing);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
        EXPECT_EQ(boss.LocalPosition().y, each.height);
    }
}

// The picker opens on the current map, in view; browsing it changes nothing until Play.
TEST_F(MapPreview, ThePickerOpensOnTheCurrentMapAndLeavesItAsItWas) {
    GameProgress& progress = *User::Instance()->mGamePrg;
    // Counted from 0: the furthest map reached is 3-2.
    progress.mMaxChapter = 2;
    progress.mMaxMap = 1;
    // Where the column stands for each chapter: 1 is its top.
    const float scrollOfChapter[] = {1, 1, 0.5f, 0, 0};
    // The table above is indexed up to kChapters, so a new chapter needs a value there. The column
    // cannot scroll past its ends: the first two chapters both show the top, the last two the
    // bottom.
    for (int chapter = 0; chapter < GameProgress::kChapters; ++chapter) {
        SCOPED_TRACE(fmt::format("chapter {}", chapter + 1));
        progress.mCurrChapter = chapter;
        progress.mCurrMap = 1;
        Do("tap ScreenBattle/btnChapter\nwait 1");
        EXPECT_NEAR(
            drive::screen::FindNode("PopupChapterSelect/scr")->Get<ScrollView>()->NormalizedPosition().y,
            scrollOfChapter[chapter], 0.01f);
        for (int card = 0; card < GameProgress::kChapters; ++card) {
            const Node& element =
                *drive::screen::FindNode(fmt::format("PopupChapterSelect/chapter{}", card + 1));
            // The current chapter's card is unfolded to 750, and the others stay at 550.
            EXPECT_EQ(element.SizeDelta().y, card == chapter ? 750 : 550) << "card " << card + 1;
        }
        // Play only for a map that has been reached: up to 3-2.
        Do(chapter <= 2 ? "expect node PopupChapterSelect/btPlay"
                        : "expect no-node PopupChapterSelect/btPlay");
        Do("tap PopupChapterSelect/btnClose\nwait 0.5");
    }

    progress.mCurrChapter = 2;
    progress.mCurrMap = 1;
    // 3-3 is one past the furthest map, so Play goes away there and returns on 3-2.
    Do(R"(
        tap ScreenBattle/btnChapter
        wait 1
        tap-text 3-3
        wait 1
        expect no-node PopupChapterSelect/btPlay
        tap-text 3-2
        wait 1
        expect node PopupChapterSelect/btPlay
        tap PopupChapterSelect/btnClose
        wait 0.5
        expect text "Chapter 3-2"
    )");
    EXPECT_EQ(std::pair(progress.mCurrChapter, progress.mCurrMap), std::pair(2, 1));
}

}  // namespace
}  // namespace game
