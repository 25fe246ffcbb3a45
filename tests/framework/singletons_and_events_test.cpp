/*
 * Checks the different ways a singleton is found, made or refused, and then how the event
 * dispatcher matches and drops its listeners. The singleton types differ only in their base class,
 * so each difference in behaviour comes from that base. Listeners write what they receive into a
 * string, which shows both who was called and how often.
 */
#include "engine/scene/fields.h"
#include "framework/core/events.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Singletons = EngineTest;

struct LookedUp : SingletonX<LookedUp> {};
struct Free : SingletonFree<Free> {};
struct Made : Singleton<Made> {};
struct Stored : SingletonResources<Stored> {};
REGISTER_COMPONENT(Stored);
struct Alive : SingletonBindAlive<Alive> {
    void OnAwake() override { ++awakenings; }
    int awakenings = 0;
};

template <class T>
Ref<T> Place() {
    // May return an empty reference, since a surplus SingletonBindAlive component does not survive
    // being added.
    return Node::Create("placed")->Add<T>();
}

TEST_F(Singletons, ALookedUpOneIsFoundAgainInEachScene) {
    WriteContent("Scenes/Empty.yaml", "children: []");
    EXPECT_FALSE(LookedUp::Instance());
    const auto first = Place<LookedUp>();
    EXPECT_EQ(LookedUp::Instance(), first);
    // Opening a scene removes the first object, so a remembered instance must not be returned
    // afterwards.
    engine->OpenScene("Empty");
    EXPECT_FALSE(LookedUp::Instance());
    const auto second = Place<LookedUp>();
    EXPECT_EQ(LookedUp::Instance(), second);
}

TEST_F(Singletons, TheFirstLongLivedCopyOutlivesScenesAndLaterCopies) {
    WriteContent("Scenes/Next.yaml", "children: []");
    const auto first = Place<Alive>();
    engine->OpenScene("Next");
    EXPECT_FALSE(Place<Alive>());
    EXPECT_EQ(errors.Count("Class Alive is initialized multiple times"), 1);
    EXPECT_EQ(Alive::Instance(), first);
    // The surplus copy must not wake the first one again.
    EXPECT_EQ(first->awakenings, 1);
}

TEST_F(Singletons, AMissingOneIsReportedOrMadeAsItsBaseSays) {
    errors.Allow("must be added to scene");
    EXPECT_FALSE(Alive::Instance());
    EXPECT_EQ(errors.Count("Class Alive must be added to scene before run!"), 1);

    const auto made = Free::Instance();
    EXPECT_EQ(made->node->name, "Free");
    // The second call returns the same object, and the single report below confirms that nothing
    // more was created.
    EXPECT_EQ(Free::Instance(), made);
    EXPECT_EQ(errors.Count("Create empty instance"), 1);

    // Asking whether an instance exists must not create one, in contrast to Instance.
    EXPECT_FALSE(Made::Exists());
    EXPECT_EQ(Made::Instance()->node->name, "Made");
    EXPECT_TRUE(Made::Exists());

    errors.Allow("[Stored] Wrong resources path: Prefabs/Stored/Stored!");
    EXPECT_FALSE(Stored::Instance());
    WriteContent("Prefabs/Stored/Stored.yaml", "Stored: {}");
    // The earlier failure is not remembered: once the template is there, the next call loads it.
    EXPECT_TRUE(Stored::Instance());
}

struct Listener : Component {
    void Redraw() { heard += "redraw "; }
    // The cast needs the exact type, so a dispatched value must be a string literal or const
    // char*; a std::string would throw.
    void Take(const std::any& value) { heard += std::any_cast<const char*>(value); }
    std::string heard;
};

struct Events : EngineTest {
    Ref<EventDispatcher> bus = Place<EventDispatcher>();
    Ref<Listener> bag = Place<Listener>();
    Ref<Listener> bar = Place<Listener>();
};

TEST_F(Events, AListenerIsKnownByItsObjectAndMethod) {
    bus->AddListener(EventKey::OnResChanged, bag.Get(), &Listener::Redraw);
    // Adding the same pair again has no effect, so bag hears a single redraw. Removing Redraw from
    // bar leaves its Take in place.
    bus->AddListener(EventKey::OnResChanged, bag.Get(), &Listener::Redraw);
    bus->AddListener(EventKey::OnResChanged, bar.Get(), &Listener::Redraw);
    bus->AddListener(EventKey::OnResChanged, bar.Get(), &Listener::Take);
    bus->RemoveListener(EventKey::OnResChanged, bar.Get(), &Listener::Redraw);
    bus->Dispatch(6, "gold");
    bus->Dispatch("6");
    EXPECT_EQ(bag->heard, "redraw ");
    EXPECT_EQ(bar->heard, "gold");
}

TEST_F(Events, ListenersGoWithTheirObjectOrWithTheWholeKey) {
    bus->AddListener(EventKey::OnFusedGear, bag.Get(), &Listener::Take);
    bus->AddListener(EventKey::OnFusedGear, bar.Get(), &Listener::Redraw);
    // The listener is destroyed without being removed, and the dispatch that follows must pass
    // over it.
    bag->node->DestroyImmediate();
    bus->Dispatch(EventKey::OnFusedGear);
    bus->RemoveListener(EventKey::OnFusedGear);
    bus->Dispatch(EventKey::OnFusedGear);
    EXPECT_EQ(bar->heard, "redraw ");
}

}  // namespace
}  // namespace game
