#include "engine/anim/skeleton.h"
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
    for (const Case& each : {Case{3, 2, -20, 0.6f}, Case{0, 1, -52, 4.8f}, Case{1, 0, -150, 1.4f}}) {
        SCOPED_TRACE(fmt::format("map {}-{}", each.chapter + 1, each.map + 1));
        GameProgress& progress = *User::Instance()->mGamePrg;
        progress.mCurrChapter = each.chapter;
        progress.mCurrMap = each.map;
        EventDispatcher::Instance()->Dispatch(EventKey::OnChangeMap);
        Node& holder = *drive::screen::FindNode("ScreenBattle/bossHolder");
        Node& boss = holder.Child(holder.ChildCount() - 1);
        EXPECT_EQ(boss.LocalPosition(), Vec2(123, each.height));
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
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
        driver.Wait(each.idleSeconds - 0.1f);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "idle1");

        // Back, where it turns and sets off again at once.
        driver.Wait(0.1f);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
        driver.Wait(3.9f);
        EXPECT_NEAR(boss.LocalPosition().x, 123, 4);
        EXPECT_EQ(boss.Scale().x, -facing);
        driver.Wait(0.1f);
        EXPECT_EQ(boss.Scale().x, facing);
        EXPECT_EQ(boss.Get<Skeleton>()->Animation(), "walk");
        EXPECT_EQ(boss.LocalPosition().y, each.height);
    }
}

}  // namespace
}  // namespace game
