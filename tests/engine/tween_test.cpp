/*
 * Advances tweens by frames or seconds, then checks where they leave a node and whether their
 * completions fire. The tests share the fixture's node and its counting callback; the last one
 * samples the easing curves without an engine.
 */
#include "engine/anim/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
protected:
    Ref<Node> node = Node::Create("target");
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Tweens, FromAppliesAtOnceAndAHiddenTargetGoesOn) {
    Tween::Scale(*node, 2, 0.5f).From(0).SetDelay(0.1f).OnComplete(count);
    EXPECT_EQ(node->Scale(), Vec2(0, 0));
    node->SetActive(false);
    // Delay and duration take 36 frames (6 + 30), so frame 21 is halfway through the scaling,
    // where the default ease gives 0.75: 2 * 0.75 = 1.5.
    Frames(21);
    EXPECT_NEAR(node->Scale().y, 1.5f, 1e-4f);
    Frames(14);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node->Scale(), Vec2(2, 2));
}

TEST_F(Tweens, KilledOrOrphanedOnesNeverComplete) {
    const auto other = Node::Create("other");
    Tween::DelayedCall(*node, 0.1f, count);
    Tween::KillAll(*node);
    const Tween orphan = Tween::LocalMoveX(*other, 1, 0.1f).OnComplete(count);
    // The target survives, but the completion is tied to the node destroyed below.
    Tween::LocalMoveX(*node, 1, 0.1f).OnComplete(other.Get(), count);
    other->DestroyImmediate();
    EXPECT_FALSE(orphan.IsActive());
    Run(0.2f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ACompletionMayKillRestartAndThrow) {
    errors.Allow("broken completion");
    Tween::DelayedCall(*node, 0.1f, [this] {
        // This also kills the second delayed call, due at the same moment, so the one completion
        // counted is the new move's.
        Tween::KillAll(*node);
        Tween::LocalMoveY(*node, 5, 0.1f).OnComplete(count);
        throw std::runtime_error("broken completion");
    });
    Tween::DelayedCall(*node, 0.1f, count);
    Run(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node->LocalPosition().y, 5);
    EXPECT_FALSE(Tween::IsTweening(*node));
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStands) {
    Time::SetScale(0);
    Tween::LocalMoveX(*node, 10, 0.5f);
    Tween::LocalMoveY(*node, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, Tween::Loop::Yoyo).Unscaled();
    Run(0.6f);
    // 0.1 s into the way back, y is 10 - 10 * 0.1 / 0.5 = 8.
    EXPECT_LT(Distance(node->LocalPosition(), {0, 8}), 1e-3f);
    Run(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vec2(0, 0));
}

TEST_F(Tweens, OverlappingShakesEndWhereTheyBegan) {
    node->SetLocalPosition({3, 4});
    Tween::Shake(*node, 0.5f, 10);
    Frames(5);
    EXPECT_GT(Distance(node->LocalPosition(), {3, 4}), 1);
    // Starts while the node is displaced, so that displaced point must not become its resting
    // place.
    Tween::Shake(*node, 0.5f, 10);
    Run(1);
    EXPECT_LT(Distance(node->LocalPosition(), {3, 4}), 1e-3f);
}

TEST(Eases, NoneJumps) {
    for (Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << EnumName(ease);
        }
    }
}

}  // namespace
}  // namespace engine
