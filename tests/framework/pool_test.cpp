/*
 * Checks how a pool hands out, takes back and replaces copies of a pooled component. A pool must
 * be created from its template before anything is taken; returned copies are then reused, and a
 * plain pool grows when none is left, while a clamped one recalls a copy in use.
 */
#include "framework/battle_support/pool.h"

#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace game {
namespace {

class TestShot : public Pooled {};
REGISTER_COMPONENT(TestShot);

struct Pools : EngineTest {
    Pools() {
        WriteContent("Preb/TestShot.yaml", "TestShot: {}");
        pools->Intialize();
    }

    Ref<TestShot> Take() { return pools->GetPooler<TestShot>(); }
    // Counts the copies in use as well as the idle ones.
    size_t Size() { return pools->GetPool<TestShot>().Copies().size(); }

    Ref<PoolMananger> pools = Make("{PoolMananger: {}, children: [{name: transPool}]}")->Get<PoolMananger>();
};

TEST_F(Pools, GrowOnlyWhenEmptyAndHandOutTheLastReturnedFirst) {
    pools->CreatePool<TestShot>(2);
    // A second request for an existing pool changes nothing: the size stays 2, not 52.
    pools->CreatePool<TestShot>(50);
    const auto first = Take();
    const auto second = Take();
    EXPECT_EQ(Size(), 2u);
    const auto third = Take();
    EXPECT_TRUE(third->node->IsActiveInHierarchy());

    pools->UnActive(*third);
    pools->UnActive(*first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(Take(), third);
    EXPECT_EQ(Size(), 3u);
}

TEST_F(Pools, AClampedOneTakesBackTheOldestUse) {
    pools->CreatePool<TestShot>(2, true);
    const auto oldest = Take();
    // A plain reference follows the object, but a UseRef follows one use of it, so it turns false
    // when the same copy is handed out again.
    const UseRef<TestShot> oldestUse = oldest;
    Take();
    EXPECT_TRUE(pools->GetPool<TestShot>().isOutPool());
    EXPECT_EQ(Take(), oldest);
    EXPECT_FALSE(oldestUse);
    EXPECT_EQ(Size(), 2u);
}

TEST_F(Pools, ACopyReturnedTwiceIsHandedOutOnceAndAsANewUse) {
    pools->CreatePool<TestShot>(1);
    const auto shot = Take();
    const UseRef<TestShot> use = shot;
    pools->UnActive(*shot);
    pools->UnActive(*shot);
    EXPECT_EQ(Take(), shot);
    // A double return must not list the copy twice, or two callers would share it.
    EXPECT_NE(Take(), shot);
    EXPECT_FALSE(use);
}

TEST_F(Pools, ADestroyedCopyIsReplaced) {
    pools->CreatePool<TestShot>(1);
    Take()->node->DestroyImmediate();
    EXPECT_TRUE(Take());
    EXPECT_EQ(Size(), 1u);
}

TEST_F(Pools, AMissingPoolOrTemplateThrows) {
    EXPECT_THROW(Take(), std::out_of_range);
    EXPECT_THROW(pools->CreatePool("NoSuchShot", 1), ContentError);
}

}  // namespace
}  // namespace game
