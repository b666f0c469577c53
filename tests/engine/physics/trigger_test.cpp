/*
 * Steps the physics world and compares what a recording component heard of triggers and contacts
 * with an exact, ordered list. Listener turns each callback into a line such as "enter post", and
 * StepAndHear runs one physics step and takes those lines away, so an expectation covers what was
 * heard since the last reading. Tests with falling crates run the engine for some seconds instead
 * and look at the outcome afterwards.
 */
#include "engine/physics/character_controller.h"
#include "support/physics_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
    void OnTriggerEnter(Collider& other) override {
        // The line is recorded before onEnter runs, because onEnter may destroy the object this
        // listener sits on.
        heard.push_back("enter " + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().name); }
    void OnContact(const Contact& contact) override {
        heard.push_back("contact " + contact.object.name);
        normal = contact.normal;
    }

    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    Vec3 normal;
};

class TriggerTest : public PhysicsTest {
protected:
    static BoxCollider& Zone(Vec3 centre, Vec3 size, float yaw = 0) {
        BoxCollider& zone = Block(centre, size, yaw);
        zone.Object().name = "zone";
        zone.SetTrigger(true);
        return zone;
    }
    static std::vector<std::string> StepAndHear(Listener& listener) {
        // Other listeners keep their lines, so a second one can be read after the same step.
        Physics::Get().Step();
        return std::exchange(listener.heard, {});
    }
};

TEST_F(TriggerTest, ACarriedTriggerMeetsStaticCollidersOnceItHasABody) {
    SceneObject& furniture = NewObject("furniture");
    // At a yaw of 45 degrees the strip's 6 m length runs from the centre towards (1, 0, 1). The
    // post lies 2.12 m along it, within the half length of 3 m.
    Zone({0, 2, 0}, {0.2f, 1, 6}, 45).Object().SetParent(furniture);
    // This block overlaps the zone but hangs under the same furniture, so the exact lists below
    // must not mention it.
    Block({0, 2, 0}, Vec3{0.5f}).Object().SetParent(furniture);
    BoxCollider& post = Block({1.5f, 2, 1.5f}, Vec3{0.5f});
    post.Object().name = "post";
    auto& listener = furniture.Add<Listener>();
    auto& postListener = post.Object().Add<Listener>();
    EXPECT_THAT(StepAndHear(postListener), IsEmpty());

    furniture.Add<RigidBody>().isKinematic = true;
    EXPECT_THAT(StepAndHear(listener), ElementsAre("enter post", "stay post"));
    EXPECT_THAT(postListener.heard, ElementsAre("enter zone", "stay zone"));
    EXPECT_THAT(StepAndHear(listener), ElementsAre("stay post"));
    // The bounds still overlap after this turn.
    furniture.SetEuler({0, 90, 0});
    // The strip now runs towards (1, 0, -1), which leaves the post 2.12 m off to its side.
    EXPECT_THAT(StepAndHear(listener), ElementsAre("exit post"));
    EXPECT_THAT(StepAndHear(listener), IsEmpty());
}

TEST_F(TriggerTest, AStaticColliderMovedIntoATriggerMeetsItOnlyWhileTheTriggerHasABody) {
    SceneObject& cart = NewObject("cart");
    Zone({0, 2, 0}, Vec3{1}).Object().SetParent(cart);
    RigidBody& body = cart.Add<RigidBody>();
    body.isKinematic = true;
    auto& listener = cart.Add<Listener>();
    SceneObject& post = Block({3, 2, 0}, Vec3{0.5f}).Object();
    post.name = "post";
    EXPECT_THAT(StepAndHear(listener), IsEmpty());
    post.SetPosition({0.5f, 2, 0});
    EXPECT_THAT(StepAndHear(listener), ElementsAre("enter post", "stay post"));

    body.DestroyComponent();
    Step();
    post.SetPosition({3, 2, 0});
    Physics::Get().Step();
    // Drops what was heard while the body went and the post left, so that the last expectation is
    // about the return alone.
    listener.heard.clear();
    post.SetPosition({0.5f, 2, 0});
    EXPECT_THAT(StepAndHear(listener), IsEmpty());
}

TEST_F(TriggerTest, ACharacterSetsOffTriggersOnlyWhileEnabled) {
    auto& listener = Zone({0, 1, 2}, Vec3{1}).Object().Add<Listener>();
    auto& character = NewObject("player").Add<CharacterController>();
    EXPECT_THAT(StepAndHear(listener), IsEmpty());
    character.Move({0, 0, 2});
    EXPECT_THAT(StepAndHear(listener), ElementsAre("enter player", "stay player"));
    character.SetEnabled(false);
    // Disabling brings no exit, and enabling again counts as a new entry.
    EXPECT_THAT(StepAndHear(listener), IsEmpty());
    character.SetEnabled(true);
    EXPECT_THAT(StepAndHear(listener), ElementsAre("enter player", "stay player"));
    character.Move({0, 0, 2});
    EXPECT_THAT(StepAndHear(listener), ElementsAre("exit player"));
}

TEST_F(TriggerTest, ACallbackMayDestroyItsOwnObjectAndWhatEntered) {
    const Ref<SceneObject> zone = Zone({0, 0.5f, 0}, {4, 1, 4}).Object();
    const Ref<RigidBody> first = Crate({-1, 2, 0});
    const Ref<RigidBody> second = Crate({1, 2, 0});
    int calls = 0;
    zone->Add<Listener>().onEnter = [&](Collider& other) {
        ++calls;
        // The object's list of components grows while a callback on that same object is still
        // running.
        for (int i = 0; i < 9; ++i) zone->Add<Listener>();
        other.AttachedBody()->Object().SetActive(false);
        other.AttachedBody()->Object().Destroy();
        zone->Destroy();
    };
    RunFor(2);
    // The zone is gone after its first call, so the second crate's arrival goes unheard and that
    // crate falls on to the floor.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(zone);
    EXPECT_FALSE(first);
    EXPECT_NEAR(second->Object().Position().y, 0, 0.01f);
}

TEST_F(TriggerTest, BothSidesHearOnceOfAContact) {
    auto& floorListener = floor->Object().Add<Listener>();
    auto& crateListener = Crate({0, 0.1f, 0}).Object().Add<Listener>();
    RunFor(2);
    EXPECT_THAT(floorListener.heard, ElementsAre("contact crate"));
    EXPECT_THAT(crateListener.heard, ElementsAre("contact block"));
    EXPECT_THAT(crateListener.normal, IsNear(kUp));
}

}  // namespace
}  // namespace tallowin
