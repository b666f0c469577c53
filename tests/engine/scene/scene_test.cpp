/*
 * Checks the life of scene objects, from the order of their hooks to delayed destruction, focus
 * and transforms, and then the maths and events beneath. Witness writes the hooks it receives into
 * the journal of SceneTest. Take hands the journal over and empties it, so an expectation sees
 * only what came after the previous Take. Several tests therefore step once and discard the
 * result, to get the creation hooks out of the way.
 */
#include "engine/scene/event.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

struct Witness : Component {
    // Uses the journal without a null check, so no hook may run before Watch has set it.
    void Note(const char* hook) { journal->push_back(Object().name + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void FrameTick() override { Note("tick"); }
    void LateTick() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    using Component::SetFrameTicking;

    Journal* journal = nullptr;
};

class SceneTest : public EngineTest {
protected:
    // The journal is destroyed before the members of the base class. The engine has to go first,
    // while hooks called during its shutdown still have a journal to write to.
    ~SceneTest() override { engine.reset(); }

    Witness& Watch(SceneObject& object) {
        auto& witness = object.Add<Witness>();
        witness.journal = &journal;
        return witness;
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(SceneTest, HooksRunAfterWiringAndInCreationOrder) {
    SceneObject& a = NewObject("a");
    SceneObject& b = NewObject("b");
    Scene::Spawn([&] {
        // The inner Spawn must not run the hooks when it ends: they wait for the outermost one,
        // when everything is wired up.
        Scene::Spawn([&] { Watch(b); });
        EXPECT_THAT(journal, IsEmpty());
        Watch(a);
    });
    // The order is that of the components, not of their objects: b was made after a, but its
    // Witness was added first. All are created before any is enabled.
    EXPECT_THAT(Take(), ElementsAre("b created", "a created", "b enabled", "a enabled"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("b first", "a first", "b tick", "a tick", "b late", "a late"));

    b.SetActive(false);
    b.SetActive(true);
    a.Get<Witness>().SetFrameTicking(false);
    Step();
    // Enabling again does not repeat the first-frame hook, and switching off a's frame tick leaves
    // its late tick running.
    EXPECT_THAT(Take(), ElementsAre("b disabled", "b enabled", "b tick", "b late", "a late"));
}

TEST_F(SceneTest, AComponentUnderAnInactiveParentSleepsUntilItIsShown) {
    SceneObject& parent = NewObject();
    parent.SetActive(false);
    Watch(parent.AddChild("a"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    parent.SetActive(true);
    // Even the creation hook was held back, and activating the parent runs both at once, without a
    // step.
    EXPECT_THAT(Take(), ElementsAre("a created", "a enabled"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndNullsRefs) {
    SceneObject& parent = NewObject();
    const Ref<SceneObject> child = parent.AddChild("a");
    const Ref<Witness> witness = Watch(*child);
    Step();
    Take();

    // Three overlapping requests reach the same component, which must still be disabled and
    // destroyed just once.
    parent.Destroy();
    child->Destroy();
    witness->DestroyComponent();
    EXPECT_TRUE(child && witness);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disabled", "a destroyed"));

    // New objects take over the freed slots.
    for (int i = 0; i < 5; ++i) NewObject();
    // The refs must not take a newcomer in a reused slot for the object they once pointed to.
    EXPECT_FALSE(child || witness);
    EXPECT_EQ(Scene::Get().CountObjects(), 5u);
}

TEST_F(SceneTest, WhatHangsUnderAnObjectToBeDestroyedGoesWithItUnlessMovedOut) {
    SceneObject& parent = NewObject("parent");
    SceneObject& kept = parent.AddChild("kept");
    SceneObject& deep = parent.AddChild("middle").AddChild("deep");
    Watch(kept);
    Watch(deep);
    Step();
    Take();

    parent.Destroy();
    // A child added after the call is doomed as well, while one moved out before the end of the
    // frame is spared.
    const SceneObject& late = parent.AddChild("late");
    EXPECT_TRUE(deep.IsDestroyPending() && late.IsDestroyPending());
    kept.SetParent(nullptr);
    EXPECT_FALSE(kept.IsDestroyPending());
    Step();
    EXPECT_THAT(Take(), ElementsAre("kept tick", "kept late", "deep disabled", "deep destroyed"));
}

TEST_F(SceneTest, OutOfFocusTheGameStandsStillAndQuittingLosesFocusFirst) {
    Watch(NewObject("a"));
    Step();
    Take();
    const double before = Time::Now();

    events.Push(FocusEvent{false});
    RunFor(3);
    events.Push(FocusEvent{true});
    Step();
    EXPECT_THAT(Take(), ElementsAre("a unfocused", "a focused", "a tick", "a late"));
    // Three seconds out of focus add nothing to game time. Only the step after the return may
    // count, hence a tolerance of one frame.
    EXPECT_NEAR(Time::Now(), before, kFrameTime);
    EXPECT_GT(Time::RealNow(), 3);

    events.Push(QuitEvent{});
    Step();
    EXPECT_THAT(Take(), ElementsAre("a unfocused"));
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsTheChosenPose) {
    SceneObject& parent = NewObject("parent", {1, 0, 0});
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 1)));
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    // The turn carries the child's offset from forward to right and the scale doubles it: 1 + 2 =
    // 3.
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(child.ToLocal({5, 0, 0}), IsNear(Vec3(0, 0, 1)));

    child.SetParent(nullptr);
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    child.SetParent(parent, Keep::Local);
    // The local position is now (3, 0, 0). The parent turns right into backward and doubles it, so
    // the child lands at z = -6 from the parent's x of 1.
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, -6)));

    parent.SetLocalScale({});
    // Under a parent of scale zero no local position can reach the target. The child must end up
    // at the parent and not at an infinite or undefined place.
    child.SetPosition({4, 4, 4});
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 0)));
}

TEST(MathTest, EulerAnglesFollowTheGamesConventionAndRoundTrip) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    // Pins the order of the turns: roll takes right to up, pitch takes up to forward, and yaw
    // takes forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the third case expects
    // the whole turn back as yaw.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 40, 0), Vec3(0, 180, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
    }
    for (const Vec3& direction : {kRight, -kForward, kUp, Normalized({1, 2, 3})}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
    }
}

TEST(EventTest, HandlersMayChangeTheListWhileItIsRaised) {
    Event<int> event;
    Journal heard;
    Lifetime first, second, late;
    auto third = std::make_unique<Lifetime>();
    event.Subscribe(first, [&](int) {
        // The handler removes itself and then goes on using its captures, so it has to stay alive
        // until it returns.
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        third.reset();
        event.Subscribe(late, [&](int value) { heard.push_back(fmt::format("late {}", value)); });
        heard.push_back("first");
    });
    event.Subscribe(second, [&](int) { heard.push_back("second"); });
    event.Subscribe(*third, [&](int) { heard.push_back("third"); });

    // Second and third are gone before their turn, and late, added during this raise, is first
    // called by the next.
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre("first", "late 2"));
}

TEST(EventTest, OneMethodCanBeUnsubscribedAlone) {
    struct Listener : Referable {
        void AddOne() { sum += 1; }
        void AddTen() { sum += 10; }
        int sum = 0;
    } listener;
    Event<> event;
    event.Subscribe(listener, &Listener::AddOne);
    event.Subscribe(listener, &Listener::AddTen);
    event.Unsubscribe(listener, &Listener::AddOne);
    event.Raise();
    EXPECT_EQ(listener.sum, 10);
}

}  // namespace
}  // namespace tallowin
