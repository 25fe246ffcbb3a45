/*
 * Checks the life of nodes and components: the order of hooks, destruction, scene changes,
 * routines, copying, transforms and templates. Probe components append what happens to them to one
 * shared string, and a test compares that string with the order it expects. Reading the string
 * empties it, so each comparison covers what has happened since the last read. Some tests read it
 * just to drop the start-up hooks.
 */
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string story;

std::string Told() {
    return std::exchange(story, "");
}

// Tells the story of its hooks.
class Probe : public Component {
public:
    Ref<Probe> partner;
    List<Ref<Node>> others;
    int count = 0;
    Handler poke;
    Action onStart;
    Action onUpdate;

    void Describe(Fields& fields) override {
        // These fields can be set from a template; the two actions are not listed here and are set
        // in code by the tests.
        OPTIONAL(partner, others, count, poke);
        HANDLER(OnPoke);
    }
    // Names the partner, which shows that references are already bound when Awake runs.
    void Awake() override { Tell(partner ? "awake+" + partner->node->name : "awake"); }
    void OnEnable() override { Tell("on"); }
    void OnDisable() override { Tell("off"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnApplicationFocus(bool) override { Tell("focus"); }
    void OnApplicationPause(bool) override { Tell("pause"); }
    void Start() override {
        Tell("start");
        if (onStart) onStart();
    }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnPoke(int by) { count += by; }

    Routine Inner() {
        co_await Seconds(0.5f);
        Tell("inner");
    }
    Routine Outer() {
        // Told before any wait, so it appears during StartRoutine itself. The nested routine must
        // then end before the wait for count begins.
        Tell("begun");
        co_await Inner();
        co_await Until([this] { return count > 0; });
        Tell("done");
    }
    void Tell(const std::string& what) const { story += node->name + ":" + what + " "; }
};

class NeedyProbe : public Probe {
public:
    Ref<Node> needed;
    void Describe(Fields& fields) override {
        // Without this call a NeedyProbe would lose the fields and the handler of its base.
        Probe::Describe(fields);
        REQUIRED(needed);
    }
};

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(NeedyProbe);

class Scene : public EngineTest {
protected:
    // Drops whatever an earlier test left in the shared string.
    Scene() { Told(); }
    Ref<Probe> MakePair() {
        return Make("{name: a, Probe: {partner: $b, poke: $b.OnPoke(2)}, children: [{name: b, Probe: {}}]}")
            ->Get<Probe>();
    }
};

TEST_F(Scene, HooksRunAtOnceWithReferencesBoundAndStartComesOnceParentsFirst) {
    const auto a = MakePair();
    // All of the tree is awake before any of it is enabled, and Start has not come yet because no
    // frame has run.
    EXPECT_EQ(Told(), "a:awake+b b:awake a:on b:on ");
    // The node is active already, so this must not bring a second round of hooks.
    a->SetActive(true);
    Frames(2);
    EXPECT_EQ(Told(), "a:start b:start ");
    engine->SetBackground(true);
    EXPECT_EQ(Told(), "a:focus b:focus a:pause b:pause ");
}

TEST_F(Scene, HidingAndShowingInsideTheOwnUpdateDoesNotUpdateTwice) {
    const auto a = MakePair();
    a->onUpdate = [&] {
        ++a->count;
        a->SetActive(false);
        a->SetActive(true);
    };
    Frames(3);
    EXPECT_EQ(a->count, 3);
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameUnlessItIsImmediate) {
    const auto a = MakePair();
    const auto b = a->partner;
    Frames(1);
    Told();
    // The hooks run inside DestroyImmediate, but the probe has to outlive its own Update: the
    // running lambda is one of its fields and goes on to use the raw pointer.
    b->onUpdate = [probe = b.Get()] {
        probe->node->DestroyImmediate();
        probe->Tell("still running");
    };
    a->node->Destroy();
    EXPECT_TRUE(a);
    Frames(1);
    // The child has its update and its own end first, although its parent was marked for
    // destruction before the frame began.
    EXPECT_EQ(Told(), "b:off b:destroy b:still running a:off a:destroy ");
    EXPECT_FALSE(a || b || FindFirst<Probe>());
}

// The look-up keeps its order between calls; each of these must still show in the next answer.
TEST_F(Scene, FindAllAnswersTheActiveOnesOldestFirstAsTheyComeGoAndSwitch) {
    const auto names = [] {
        std::string all;
        for (const auto& probe : FindAll<Probe>()) {
            all += probe->node->name;
        }
        return all;
    };
    const auto a = Make("{name: a, Probe: {}}");
    const auto b = Make("{name: b, Probe: {}}");
    Make("{name: c, Probe: {}}");
    EXPECT_EQ(names(), "abc");
    b->SetActive(false);
    EXPECT_EQ(names(), "ac");
    a->DestroyImmediate();
    EXPECT_EQ(names(), "c");
    Make("{name: d, Probe: {}}");
    b->SetActive(true);
    // Switched on again, b returns to its place by age and not to the end.
    EXPECT_EQ(names(), "bcd");
    EXPECT_EQ(FindFirst<Probe>()->node->name, "b");
}

TEST_F(Scene, AChangeEndsTheOldSceneThenStartsTheNewThenCompletesThenStartsWhatThoseMade) {
    WriteContent("Scenes/Next.yaml", "children: [{name: new, Probe: {}}]");
    Make("{name: old, Probe: {}}");
    const auto loader = Make("{name: loader, Probe: {}}")->Get<Probe>();
    loader->node->KeepAcrossScenes();
    const auto load = SceneManager::LoadAsync("Next");
    // Loading waits at 0.9 until activation is allowed, so the old scene is still whole after
    // these frames.
    load->allowActivation = false;
    Frames(2);
    EXPECT_EQ(load->progress, 0.9f);
    Told();
    loader->onUpdate = [&] {
        // The loader is kept across scenes and sees the finished load in its own Update, after the
        // new scene has started. What it makes there still gets its Start in the same frame.
        if (!load->isDone) return;
        loader->Tell("complete");
        Make("{name: made, Probe: {}}");
    };
    load->allowActivation = true;
    Frames(1);
    EXPECT_EQ(
        Told(),
        "old:off old:destroy new:awake new:on new:start loader:complete made:awake made:on made:start ");
    // These are new, loader and made; old has gone.
    EXPECT_EQ(FindAll<Probe>().Count(), 3);
}

TEST_F(Scene, RoutinesRunToTheirFirstWaitNestAndEndWithDeactivation) {
    const auto probe = Make("{name: p, Probe: {}}")->Get<Probe>();
    Frames(1);
    Told();
    probe->StartRoutine(probe->Outer());
    // The half second is not over after 29 frames but is within the next five. The routine then
    // stands at its second wait until count changes.
    Frames(29);
    EXPECT_EQ(Told(), "p:begun ");
    Frames(5);
    probe->count = 1;
    Frames(1);
    EXPECT_EQ(Told(), "p:inner p:done ");

    const RoutineHandle cut = probe->StartRoutine(probe->Outer());
    probe->SetActive(false);
    // Started on an inactive node, the routine does not even reach its first line: the story has
    // one "begun", from the routine that was cut off. Showing the node again revives neither.
    probe->StartRoutine(probe->Outer());
    probe->SetActive(true);
    Run(1);
    EXPECT_EQ(Told(), "p:begun p:off p:on ");
    EXPECT_FALSE(cut.IsRunning());
}

TEST_F(Scene, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
    const auto original = MakePair();
    const auto outsider = Node::Create("outsider");
    original->others = {outsider, original->partner->node};
    const auto copy = Instantiate(*original);
    copy->poke();
    // The handler was bound to the original's child, and the copy's must call its own child
    // instead: 2 there and 0 in the original.
    EXPECT_EQ(copy->partner->count, 2);
    EXPECT_EQ(original->partner->count, 0);
    // The outsider is not part of the copied tree, so both lists point at the same node.
    EXPECT_TRUE(copy->others[0] == outsider);
    EXPECT_TRUE(copy->others[1] == copy->partner->node);
}

TEST_F(Scene, TransformsFollowAnchorsAndSurviveAScaleOfZero) {
    const auto root = Make(R"(
at: [100, 0]
scale: [-2, 2]
size: [200, 100]
children: [{name: corner, anchor: top-right, at: [-10, 0]}, {name: inset, anchor: stretch, size: [-20, -20]}])");
    // The corner lies at (100, 50) from the centre, less 10 across: (90, 50). Scaled by (-2, 2)
    // and moved by (100, 0), that is (-80, 100).
    EXPECT_EQ(root->Find("corner")->Position(), Vec2(-80, 100));
    root->SetSize({300, 100});
    EXPECT_EQ(root->Find("corner")->Position(), Vec2(-180, 100));
    // For a stretched node the size is added to the parent's: 300 - 20 and 100 - 20.
    EXPECT_EQ(root->Find("inset")->Size(), Vec2(280, 80));
    root->SetScale(0);
    // A scale of zero cannot be undone to find a local place, so the node ends up at its parent's
    // position, with no infinite values.
    root->Find("corner")->SetPosition({5, 5});
    EXPECT_EQ(root->Find("corner")->Position(), Vec2(100, 0));
}

TEST_F(Scene, AMovedNodeCarriesItsWholeTreeWhicheverNodeIsReadFirst) {
    const auto root = Make("{children: [{name: arm, at: [10, 0], children: [{name: hand, at: [1, 0]}]}]}");
    const auto other = Make("at: [-5, -5]");
    const auto arm = root->Find("arm");
    const auto hand = root->Find("arm/hand");
    EXPECT_EQ(hand->Position(), Vec2(11, 0));
    root->SetPosition({100, 0});
    // The hand is read before the arm. Bringing the hand up to date must not leave the arm with
    // its old place.
    EXPECT_EQ(hand->Position(), Vec2(111, 0));
    EXPECT_EQ(arm->Position(), Vec2(110, 0));
    arm->SetLocalRotation(90);
    EXPECT_EQ(arm->Position(), Vec2(110, 0));
    // Turned by 90 degrees, the hand's step of (1, 0) points upwards from the arm.
    EXPECT_NEAR(Distance(hand->Position(), {110, 1}), 0, 1e-5f);
    root->SetScale(2);
    EXPECT_NEAR(Distance(hand->Position(), {120, 2}), 0, 1e-5f);
    EXPECT_EQ(hand->WorldScale(), Vec2(2, 2));
    // The local place and not the world place is kept here: (-5, -5) plus (1, 0).
    hand->SetParent(other.Get());
    EXPECT_EQ(hand->Position(), Vec2(-4, -5));
    root->SetPosition({0, 0});
    other->SetPosition({0, 0});
    // The arm is still scaled by its root, 2 * 10 = 20, while the hand now follows only its new
    // parent.
    EXPECT_EQ(arm->Position(), Vec2(20, 0));
    EXPECT_EQ(hand->Position(), Vec2(1, 0));
}

TEST_F(Scene, ATemplateChangesAndExtendsItsBase) {
    WriteContent("Test/Frame.yaml",
                 "{Probe: {count: 4}, children: [{name: frame, children: [{name: partner, Probe: {}}]}]}");
    const auto probe = Make(R"(
base: Test/Frame
NeedyProbe: {others: $row/*}
children:
  - {name: partner, Probe: {count: 9}}
  - {name: row, in: frame, children: [{name: needed, repeat: 3}]})")
                           ->Get<NeedyProbe>();
    // The NeedyProbe takes over the base's Probe, count included, instead of joining it as a
    // second component.
    EXPECT_EQ(probe->node->Components().size(), 1u);
    EXPECT_EQ(probe->count, 4);
    // No template sets partner or needed; both are bound to the nodes that bear the fields' names.
    EXPECT_EQ(probe->partner->count, 9);
    EXPECT_EQ(probe->others.Count(), 3);
    EXPECT_TRUE(probe->needed == probe->node->Find("frame/row/needed"));
}

TEST_F(Scene, EveryMistakeInATemplateNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Nonsense: {}", "Nonsense: no such component class"},
        {"Probe: {cuont: 1}", "cuont: Probe has no such field"},
        {"Probe: {count: many}", "count: expected a whole number"},
        {"Probe: {partner: $nobody}", "partner: no node \"nobody\""},
        {"Probe: {poke: OnNothing}", "poke: no component here or above has the handler"},
        {"NeedyProbe: {}", "NeedyProbe: NeedyProbe needs its field \"needed\""},
        {"base: Test/Absent", "base: no template"},
        {"postion: [1, 2]", "postion: a node has no such key"},
        {"at: [1, 2]]", ""},
    };
    for (const auto& [line, problem] : cases) {
        try {
            Make("name: broken\n" + line);
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            // The case with an empty problem checks the file type and line alone.
            EXPECT_NE(std::string(error.what()).find(".yaml:2: " + problem), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
