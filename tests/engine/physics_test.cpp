#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Physics::LayerRule;

// Writes down what it hears: "+a" for a start with a, "=a" for a stay, "-a" for an end; "!" marks solids.
class Ear : public Component, public ContactListener {
public:
    std::function<void(Collider&)> onEnter;

    std::string Take() { return Join(std::exchange(heard_, {}), " "); }

    void OnTriggerEnter(Collider& other) override {
        Note("+", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("=", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionEnter(Collider& other) override { Note("!+", other); }
    void OnCollisionStay(Collider& other) override { Note("!=", other); }
    void OnCollisionExit(Collider& other) override { Note("!-", other); }

private:
    void Note(const char* what, Collider& other) { heard_.push_back(what + other.node->name); }

    List<std::string> heard_;
};

enum class Kind { Bodiless, Kinematic, Dynamic };

class PhysicsTest : public EngineTest {
protected:
    // Of radius 0.5.
    static Ref<Node> Solid(const std::string& name, Vec2 at, Kind kind = Kind::Dynamic,
                           Node* parent = nullptr) {
        const Ref<Node> node = Node::Create(name, parent);
        node->SetLocalPosition(at);
        node->Add<CircleCollider>();
        if (kind != Kind::Bodiless) node->Add<Body>()->kinematic = kind == Kind::Kinematic;
        node->Add<Ear>();
        return node;
    }

    static Ref<Node> Trigger(const std::string& name, Vec2 at, Kind kind = Kind::Bodiless,
                             Node* parent = nullptr) {
        const Ref<Node> node = Solid(name, at, kind, parent);
        node->Get<Collider>()->isTrigger = true;
        return node;
    }

    std::string HeardIn(int frames, const Ref<Node>& node) {
        Frames(frames);
        return node->Get<Ear>()->Take();
    }

    void Walk(const Ref<Node>& node, Vec2 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            node->Get<Body>()->MovePosition(node->Position() + step);
            Frames(1);
        }
    }
};

#define EXPECT_AT(node, x, y) EXPECT_LT(Distance((node)->Position(), {x, y}), 0.02f)

TEST_F(PhysicsTest, AMoveRequestHoldsForOneStepAndAVelocityForAll) {
    for (const auto& node :
         {Solid("a", {0, 0}), Solid("b", {0, 0}, Kind::Kinematic), Trigger("c", {0, 0}, Kind::Dynamic)}) {
        SCOPED_TRACE(node->name);
        const Ref<Body> body = node->Get<Body>();
        node->SetPosition({0, 50});
        body->MovePosition({9, 50});
        EXPECT_AT(node, 0, 50);
        Frames(1);
        EXPECT_AT(node, 9, 50);
        Frames(10);
        EXPECT_AT(node, 9, 50);

        body->velocity = {0, 2};
        Run(1);
        EXPECT_AT(node, 9, 52);

        body->velocity = {0, 0};
        body->MovePosition({10, 52});
        node->SetActive(false);
        node->SetActive(true);
        Frames(1);
        EXPECT_AT(node, 9, 52);
        node->DestroyImmediate();
    }
}

TEST_F(PhysicsTest, APushedBodyStopsWithThePushAndAKinematicOneNeverYields) {
    const auto pusher = Solid("pusher", {0, 0});
    const auto pushed = Solid("pushed", {1, 0});
    pusher->Get<Body>()->mass = 1000;
    Walk(pusher, {0.05f, 0}, 20);
    EXPECT_AT(pushed, 2, 0);
    Run(1);
    EXPECT_AT(pushed, 2, 0);

    pushed->Get<Body>()->kinematic = true;
    Walk(pusher, {0.05f, 0}, 5);
    EXPECT_AT(pushed, 2, 0);
    EXPECT_AT(pusher, 1, 0);

    pushed->Get<Body>()->kinematic = false;
    Walk(pusher, {0.05f, 0}, 10);
    EXPECT_AT(pushed, 2.5f, 0);
}

TEST_F(PhysicsTest, AFormationOnOnePointSpreadsOutTheSameWayInEveryRun) {
    const auto spread = [this] {
        engine.reset();
        engine = std::make_unique<Engine>(Host{.dataFolder = folder.Path()});
        List<Ref<Node>> crowd;
        for (int i = 0; i < 12; ++i) {
            crowd.push_back(Solid("enemy", {300, -200}));
        }
        Run(3);
        List<Vec2> places;
        for (const auto& node : crowd) {
            for (const Vec2& other : places) {
                EXPECT_GT(Distance(node->Position(), other), 0.95f);
            }
            places.push_back(node->Position());
        }
        return places;
    };
    EXPECT_TRUE(spread() == spread());
}

TEST_F(PhysicsTest, AWallFollowsItsNodeAndHoldsABodyThatFlipsEveryFrame) {
    const auto wall = Make("{name: wall, at: [9, 9], BoxCollider: {size: [4, 1]}}");
    const auto walker = Solid("walker", {0, 0});
    Frames(1);
    wall->SetPosition({2, 0});
    wall->SetRotation(90);
    Walk(walker, {0.1f, 0}, 20);
    EXPECT_AT(walker, 1, 0);
    EXPECT_TRUE(HeardIn(0, walker).starts_with("!+wall !=wall"));

    for (const float facing : {-1, 1, -1}) {
        walker->SetScale({facing, 1});
        EXPECT_EQ(HeardIn(1, walker), "!=wall");
    }
    walker->Get<CircleCollider>()->radius = 1;
    Run(1);
    EXPECT_AT(walker, 0.5f, 0);
    HeardIn(0, walker);
    walker->SetPosition({-5, 0});
    EXPECT_EQ(HeardIn(2, walker), "!-wall");
}

TEST_F(PhysicsTest, TriggersMeetBodiesOfEveryKind) {
    for (const Kind bulletKind : {Kind::Bodiless, Kind::Kinematic, Kind::Dynamic}) {
        for (const Kind enemyKind : {Kind::Bodiless, Kind::Kinematic, Kind::Dynamic}) {
            const auto bullet = Trigger("bullet", {0, 0}, bulletKind);
            const auto enemy = Solid("enemy", {0.9f, 0}, enemyKind);
            Frames(3);
            bullet->SetPosition({-0.2f, 0});
            EXPECT_EQ(HeardIn(2, bullet), "+enemy =enemy =enemy -enemy");
            EXPECT_EQ(HeardIn(0, enemy), "+bullet =bullet =bullet -bullet");
            EXPECT_AT(enemy, 0.9f, 0);
            bullet->DestroyImmediate();
            enemy->DestroyImmediate();
        }
    }
}

TEST_F(PhysicsTest, SwitchingOffEndsAContactAndSwitchingOnIsAFreshStart) {
    const auto aura = Trigger("aura", {0, 0});
    const auto enemy = Solid("enemy", {0, 0});
    const std::function<void(bool)> switches[] = {
        [&](bool on) { enemy->SetActive(on); },
        [&](bool on) { enemy->Get<Collider>()->SetEnabled(on); },
        [&](bool on) { enemy->Get<Body>()->SetSimulated(on); },
    };
    HeardIn(1, aura);
    for (const auto& set : switches) {
        set(true);
        EXPECT_EQ(HeardIn(1, aura), "=enemy");
        set(false);
        EXPECT_EQ(HeardIn(2, aura), "-enemy");
        set(true);
        EXPECT_EQ(HeardIn(1, aura), "+enemy");
        set(false);
        set(true);
        EXPECT_EQ(HeardIn(1, aura), "-enemy +enemy");
    }
}

TEST_F(PhysicsTest, ListenersMaySwitchDestroyAndThrow) {
    const auto bullet = Trigger("bullet", {0, 0});
    List<Ref<Node>> targets;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        targets.push_back(Solid(name, {0.5f - 0.2f * targets.Count(), 0}, Kind::Kinematic));
    }
    errors.Allow("no such luck");
    bullet->Get<Ear>()->onEnter = [&](Collider& other) {
        if (other.node->name != "a") throw std::runtime_error("no such luck");
        targets[0]->DestroyImmediate();
        targets[1]->SetActive(false);
        targets[2]->Get<Body>()->SetSimulated(false);
        Solid("f", {0, 0}, Kind::Kinematic);
    };
    EXPECT_EQ(HeardIn(1, bullet), "+a +d +e");
    EXPECT_EQ(HeardIn(1, bullet), "=d =e +f");
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsAndReportToTheirBody) {
    const auto hero = Solid("hero", {0, 0});
    const auto arm = Node::Create("arm", hero.Get());
    const auto blade =
        Make("{name: blade, BoxCollider: {isTrigger: true, size: [2, 0.2], offset: [1, 0]}}", arm.Get());
    const auto enemy = Solid("enemy", {0, 3});
    EXPECT_EQ(HeardIn(1, hero), "");
    arm->SetRotation(90);
    EXPECT_EQ(HeardIn(1, hero), "");
    arm->SetScale(2);
    EXPECT_EQ(HeardIn(1, hero), "+enemy");
    arm->SetScale({-2, 2});
    EXPECT_EQ(HeardIn(1, hero), "-enemy");
    arm->SetScale(0);
    hero->SetScale(0);
    EXPECT_EQ(HeardIn(1, hero), "");

    arm->SetScale(2);
    arm->SetParent(nullptr);
    HeardIn(0, enemy);
    EXPECT_EQ(HeardIn(1, enemy), "+blade");
    EXPECT_EQ(HeardIn(0, hero), "");
}

TEST_F(PhysicsTest, ABodyBelowAMovingOneFollowsIt) {
    const auto hero = Solid("hero", {0, 0});
    const auto shield = Solid("shield", {2, 0}, Kind::Kinematic, hero.Get());
    const auto orb = Trigger("orb", {-2, 0}, Kind::Dynamic, hero.Get());
    const auto enemy = Solid("enemy", {3.5f, 0});
    Walk(hero, {0.05f, 0}, 20);
    Run(0.5f);
    EXPECT_AT(shield, 3, 0);
    EXPECT_AT(orb, -1, 0);
    EXPECT_AT(enemy, 4, 0);
}

TEST_F(PhysicsTest, LayerRulesDecideWhoPushesAndWhoIsTold) {
    Physics::SetLayerRule(1, 0, LayerRule::Ignore);
    Physics::SetLayerRule(0, 2, LayerRule::Silent);
    const auto rock = Solid("rock", {0, 0}, Kind::Kinematic);
    const auto enemy = Solid("enemy", {0.5f, 0});
    enemy->layer = 1;
    EXPECT_EQ(HeardIn(30, rock), "");
    EXPECT_AT(enemy, 0.5f, 0);
    enemy->layer = 2;
    EXPECT_EQ(HeardIn(30, rock), "");
    EXPECT_AT(enemy, 1, 0);
    enemy->layer = 3;
    EXPECT_EQ(HeardIn(2, rock), "!+enemy !=enemy");

    Physics::SetRunning(false);
    enemy->Get<Body>()->velocity = {1, 0};
    EXPECT_EQ(HeardIn(30, rock), "");
    EXPECT_AT(enemy, 1, 0);
}

TEST_F(PhysicsTest, EveryOverlapOfAScatterIsReportedOnceAndInOrder) {
    List<Ref<Node>> scatter;
    for (int i = 0; i < 150; ++i) {
        scatter.push_back(Trigger(std::to_string(i), Random::InsideUnitCircle() * 8.f));
        scatter.back()->layer = i % 3;
        scatter.back()->SetScale(Random::Float(0.2f, 3));
    }
    scatter[0]->SetPosition({1000, 0});
    scatter[1]->SetPosition({NAN, 0});
    Frames(1);
    for (const auto& node : scatter) {
        List<std::string> expected;
        for (const auto& other : scatter) {
            const float reach = (node->Scale().x + other->Scale().x) / 2;
            if (other != node && Distance(node->Position(), other->Position()) < reach) {
                expected.push_back("+" + other->name);
            }
        }
        EXPECT_EQ(HeardIn(0, node), Join(expected, " "));
    }
}

}  // namespace
}  // namespace engine
