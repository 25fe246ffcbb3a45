#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class StrikeCounter : public Component {
public:
    int strikes = 0;

    void Describe(Fields& fields) override { HANDLER(Strike); }
    void Strike() { ++strikes; }
};
REGISTER_COMPONENT(StrikeCounter);

class Clips : public EngineTest {
protected:
    // A node with this component, which plays the clips below, and an arm.
    template <class T>
    Ref<T> MakePlayer(const std::string& fields = "") {
        const auto root = Make(R"(
StrikeCounter: {}
children: [{name: arm, at: [10, 0], scale: 2}, {name: blade, active: false}]
)" + TypeName<T>() + R"(:
  start: walk
  clips:
    walk: {length: 1, loop: true, tracks: {arm: {x: [0, 60], sy: 3, ease: linear}, absent: {y: 1}}}
    hit: {length: 0.5, tracks: {arm: {sy: 0.5}, .: {rot: 30}}}
    attack: {length: 0.5, events: [[0.25, Strike]], tracks: {blade: {show: {0: 0, 0.25: 1}}}}
)" + fields);
        arm = root->Find("arm");
        return root->template Get<T>();
    }

    Ref<Node> arm;
};

TEST_F(Clips, AllThoseInContentLoad) {
    const auto paths = Content::Paths("Anim", ".yaml");
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        Log::Guarded([&] { EXPECT_FALSE(LoadAsset<ClipSet>(path)->clips.empty()) << path; });
    }
}

TEST_F(Clips, OneReplacesItsNamesakeInTheBaseWhole) {
    WriteContent("Test/Gaits.yaml", "clips: {idle: {length: 1}, walk: {length: 1, tracks: {.: {x: 5}}}}");
    const auto node = Make("Skeleton: {start: walk, clips: {base: Test/Gaits, walk: {length: 2}}}");
    Frames(1);
    EXPECT_TRUE(node->Get<Skeleton>()->HasAnimation("idle"));
    EXPECT_EQ(node->LocalPosition().x, 0);
}

TEST_F(Clips, MistakesNameTheirLine) {
    for (const std::string mistake : {
             "clips: {a: {length: 1}}, start: b",
             "clips: {a: {length: 1}}, transitions: [{from: a, to: b}]",
             "clips: {a: {loop: true}}",
             "clips: {a: {length: 1, events: [[2, late]]}}",
             "clips: {a: {length: 1, tracks: {arm: {spin: [0, 1]}}}}",
             "clips: {a: {length: 1, tracks: {arm: {x: {soon: 1}}}}}",
         }) {
        try {
            Make("name: broken\nAnimator: {" + mistake + "}");
            ADD_FAILURE() << mistake;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(".yaml:2"), std::string::npos) << error.what();
        }
    }
}

TEST_F(Clips, OnlyNamedChannelsAreWrittenAndTheyReturnToRest) {
    const auto skeleton = MakePlayer<Skeleton>();
    Run(0.25f);
    arm->SetLocalPosition({arm->LocalPosition().x, 7});
    skeleton->node->SetScale({-1, 1});
    skeleton->SetAnimation(1, "hit", false);
    Run(0.25f);
    EXPECT_NEAR(arm->LocalPosition().x, 40, 0.01f);
    EXPECT_EQ(arm->Scale(), Vec2(2, 1));
    EXPECT_EQ(skeleton->node->Scale(), Vec2(-1, 1));

    skeleton->ClearTrack(1);
    skeleton->SetAnimation(0, "attack", false);
    Run(0.25f);
    EXPECT_EQ(arm->LocalPosition(), Vec2(10, 7));
    EXPECT_EQ(arm->Scale(), Vec2(2, 2));
    EXPECT_EQ(skeleton->node->LocalRotation(), 0);
    EXPECT_TRUE(skeleton->node->Find("blade")->IsActive());

    skeleton->SetAnimation(0, "walk", true);
    Frames(1);
    EXPECT_FALSE(skeleton->node->Find("blade")->IsActive());
}

TEST_F(Clips, RebuiltPartsAreFoundAgain) {
    const auto skeleton = MakePlayer<Skeleton>();
    Frames(1);
    arm->DestroyImmediate();
    arm = Node::Create("arm", skeleton->node);
    Frames(1);
    EXPECT_EQ(arm->Scale(), Vec2(1, 3));
}

TEST_F(Clips, APartIsPosedWhereverItIsMovedAndFoundAgainHoweverItIsLost) {
    const std::function<void(Node & player, Node & arm)> losses[] = {
        [](Node&, Node& arm) { arm.Destroy(); },
        // Still the clip's while it lives out there.
        [](Node&, Node& arm) { arm.SetParent(nullptr); },
        // Moved below another node of the player, which then goes away with it.
        [](Node& player, Node& arm) {
            const auto holder = Node::Create("holder", &player);
            arm.SetParent(holder.Get());
            holder->SetParent(nullptr);
        },
    };
    for (int loss = 0; loss < std::ssize(losses); ++loss) {
        SCOPED_TRACE(loss);
        const auto skeleton = MakePlayer<Skeleton>();
        Frames(1);
        losses[loss](*skeleton->node, *arm);
        Frames(1);
        if (arm) {
            arm->SetScale(1);
            Frames(1);
            EXPECT_EQ(arm->Scale(), Vec2(1, 6));
            (arm->Parent() ? arm->Parent() : arm)->DestroyImmediate();
        }
        arm = Node::Create("arm", skeleton->node);
        Frames(1);
        EXPECT_EQ(arm->Scale(), Vec2(1, 3));
        skeleton->node->DestroyImmediate();
    }
}

TEST_F(Clips, EveryLoopReportsButAReplacedAnimationNeverCompletes) {
    const auto skeleton = MakePlayer<Skeleton>();
    std::string heard;
    skeleton->onEvent.Add([&](const std::string&, const std::string& event) { heard += event + " "; });
    skeleton->onComplete.Add([&](const std::string& name) { heard += name + " "; });
    skeleton->timeScale = 60;
    skeleton->SetAnimation(0, "attack", true);
    Frames(1);
    EXPECT_EQ(std::exchange(heard, ""), "Strike attack Strike attack ");

    skeleton->onEvent.Add([&](const auto&, const auto&) { skeleton->SetAnimation(0, "hit", false); });
    Frames(5);
    EXPECT_EQ(std::exchange(heard, ""), "Strike hit ");

    skeleton->onComplete.Add([&](const auto&) { skeleton->node->DestroyImmediate(); });
    skeleton->SetAnimation(0, "hit", true);
    Frames(2);
    EXPECT_EQ(heard, "hit ");
}

TEST_F(Clips, APlayerThatAnEarlierOneHidesOrDestroysInTheFrameIsLeftAlone) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        const auto first = MakePlayer<Skeleton>();
        const Ref<Node> firstArm = arm;
        const auto second = MakePlayer<Skeleton>();
        int heard = 0;
        second->onEvent.Add([&](const auto&, const auto&) { ++heard; });
        first->onEvent.Add([&](const auto&, const auto&) {
            if (destroy) {
                second->node->DestroyImmediate();
            } else {
                second->SetActive(false);
            }
        });
        first->SetAnimation(0, "attack", false);
        second->SetAnimation(0, "attack", false);
        Run(0.5f);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(static_cast<bool>(second), !destroy);
        EXPECT_EQ(firstArm->Scale(), Vec2(2, 2));
        first->node->DestroyImmediate();
        if (second) second->node->DestroyImmediate();
    }
}

TEST_F(Clips, AnAnimatorFollowsItsTransitionsAndStartsAfreshWhenShown) {
    const auto animator = MakePlayer<Animator>(R"(  transitions:
    - {from: walk, to: attack, when: Atk}
    - {from: attack, to: walk, unless: Atk}
    - {to: hit, when: Hurt}
    - {from: hit, to: walk, atEnd: true}
)");
    animator->SetTrigger("Hurt");
    Frames(30);
    EXPECT_EQ(animator->State(), "hit");
    EXPECT_GE(animator->NormalizedTime(), 1);
    Frames(2);
    EXPECT_EQ(animator->State(), "walk");

    animator->SetBool("Atk", true);
    Run(1);
    EXPECT_EQ(animator->node->Get<StrikeCounter>()->strikes, 1);
    EXPECT_NEAR(animator->NormalizedTime(), 2, 1e-3f);

    animator->SetActive(false);
    animator->SetActive(true);
    EXPECT_EQ(animator->State(), "walk");
    EXPECT_FALSE(animator->GetBool("Atk"));
    EXPECT_THROW(animator->Play("dance"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
