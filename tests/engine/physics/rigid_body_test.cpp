/*
 * Checks how rigid bodies rest, sleep, wake, fly and collide. Most tests set up crates, let time
 * run and compare positions with what the sizes and speeds demand; one switches automatic stepping
 * off and drives the physics itself. A crate's position is its base, so one on the floor rests at
 * y = 0. Tolerances are about 2 cm where bodies settle, while the repeated heap must match
 * exactly.
 */
#include "support/physics_test.h"

namespace tallowin {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, AStackSleepsWhereItStandsAndFallsWhenItsSupportGoes) {
    // Three ways to lose a support: its object is destroyed, it is moved away, or its collider is
    // switched off. Each must wake the crates sleeping above.
    const std::function<void(RigidBody&)> removals[] = {
        [](RigidBody& body) { body.Object().Destroy(); },
        [](RigidBody& body) {
            body.Object().SetPosition({20, 0, 0});
        },
        [](RigidBody& body) {
            body.Object().FindInChildren<Collider>()->SetEnabled(false);
            // Without a collider the body would drop through the floor, so it is made kinematic.
            body.SetKinematic(true);
        },
    };
    float z = 0;
    for (const auto& remove : removals) {
        z += 3;
        std::vector<RigidBody*> stack;
        // Crates are 0.4 high and start 1 cm apart, so the top one settles at 3 * 0.4 = 1.2 and
        // sinks to 0.8 when the lowest goes.
        for (const float y : {0.01f, 0.42f, 0.83f, 1.24f}) stack.push_back(&Crate({0, y, z}));
        RunFor(3);
        EXPECT_TRUE(stack[3]->IsSleeping());
        EXPECT_THAT(stack[3]->Object().Position(), IsNear(Vec3(0, 1.2f, z), 0.02f));
        remove(*stack[0]);
        RunFor(3);
        EXPECT_NEAR(stack[3]->Object().Position().y, 0.8f, 0.02f);
    }
}

TEST_F(RigidBodyTest, ABodyAtRestIsTeleportedWithAnObjectAboveIt) {
    SceneObject& pallet = NewObject("pallet");
    RigidBody& crate = Crate({0, 0.01f, 0});
    crate.Object().SetParent(pallet);
    RunFor(3);
    ASSERT_TRUE(crate.IsSleeping());
    // The move comes from the parent while the crate is asleep. It has to follow, wake up and fall
    // to the floor at z = 1.
    pallet.SetPosition({0, 2, 1});
    RunFor(3);
    EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(0, 0, 1), 0.02f));
}

TEST_F(RigidBodyTest, AForceActsForOneStepAndTheFlightIsSmooth) {
    RigidBody& body = Crate({0, 5, 0});
    body.SetUseGravity(false);
    body.AddForce({200, 0, 0});
    Step(5);
    // The force was added once but five frames have passed. If it went on acting, the speed would
    // not stay at 4.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(4, 0, 0)));
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Object().Position().x;
        Step();
        // Each frame must show an equal share of the motion, however the physics steps fall
        // between frames.
        EXPECT_NEAR(body.Object().Position().x - before, 4 * kFrameTime, 1e-3);
    }
    SceneObject& shelf = NewObject("shelf", {3, 1, 2});
    shelf.SetEuler({0, 90, 0});
    body.Object().SetParent(shelf);
    // The position is given in the world although the new parent is turned. One second at 4 along
    // the world's x leads from -9 to -5.
    body.Object().SetPosition({-9, 5, 0});
    RunFor(1);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(-5, 5, 0), 0.1f));
}

TEST_F(RigidBodyTest, NoThrowPassesAThinWallUnlessTheirLayersDoNotCollide) {
    BoxCollider& wall = Block({0, 10, 3}, {100, 20, 0.02f});
    std::vector<RigidBody*> thrown;
    for (float speed = 4; speed < 60; speed += 3) {
        // Speeds from 4 to 58 give places from x = -26 to 28, 3 apart, so the crates start clear
        // of each other. The fastest covers 0.58 in a hundredth of a second, and the wall is 0.02
        // thick.
        thrown.push_back(&Crate({speed - 30, 1, 1}, {0.4f, 0.15f, 0.3f}));
        thrown.back()->SetVelocity({0, 3, speed});
        thrown.back()->SetAngularVelocity({speed / 5, 1, 0});
    }
    RunFor(4);
    for (const RigidBody* body : thrown) {
        EXPECT_LT(body->Object().Position().z, 3);
        EXPECT_GT(body->Object().Position().y, -0.02f);
    }
    wall.Object().SetLayer(12);
    // Only this pair of layers is switched off, so the crate passes the wall but still has the
    // floor.
    Physics::Get().SetLayersCollide(12, kDefaultLayer, false);
    thrown[0]->SetVelocity({0, 3, 8});
    RunFor(1);
    EXPECT_GT(thrown[0]->Object().Position().z, 4);
}

TEST_F(RigidBodyTest, SteppedByScriptAHeapFallsTheSameWayTwice) {
    const auto dropHeap = [this] {
        // Each run needs a new world, because leftovers from the first would change the second.
        // The floor has to be added again.
        Restart();
        AddFloor();
        Physics::Get().SetAutoStep(false);
        std::vector<RigidBody*> heap;
        for (float i = 0; i < 20; ++i) {
            heap.push_back(&Crate({i * 0.03f, 1 + i * 0.6f, 0}));
            heap.back()->Object().SetEuler({i * 20, i * 50, 0});
        }
        Step(10);
        // Ten frames have passed with automatic stepping off, so nothing has fallen yet.
        EXPECT_EQ(heap[0]->Object().Position().y, 1);
        for (int step = 0; step < 250; ++step) Physics::Get().Step();
        std::vector<Vec3> positions;
        for (const RigidBody* body : heap) positions.push_back(body->Object().Position());
        return positions;
    };
    const std::vector<Vec3> first = dropHeap();
    // The last crate starts at 1 + 19 * 0.6 = 12.4. This shows that the heap really fell before
    // the two runs are compared.
    EXPECT_LT(first.back().y, 2);
    EXPECT_EQ(dropHeap(), first);
}

TEST_F(RigidBodyTest, AMeshRestsOnAMesh) {
    const auto addPyramid = [](Vec3 position, Vec3 scale) -> SceneObject& {
        SceneObject& object = NewObject("pyramid", position);
        object.SetLocalScale(scale);
        auto& mesh = object.Add<MeshCollider>();
        mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1, 0}};
        mesh.indices = {0, 1, 2, 0, 1, 3, 1, 2, 3, 2, 0, 3};
        return object;
    };
    // The negative height turns the pyramid over, so its flat base faces up at y = 2. It also
    // mirrors the triangles, which must not let the smaller pyramid fall through.
    addPyramid({0, 2, 0}, {3, -1, 3});
    SceneObject& loose = addPyramid({0, 2.05f, 0}, Vec3{0.3f});
    loose.Add<RigidBody>();
    RunFor(3);
    EXPECT_NEAR(loose.Position().y, 2, 0.02f);
}

}  // namespace
}  // namespace tallowin
