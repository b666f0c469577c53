/*
 * Checks ray casts, sphere casts and overlap queries against colliders of known size and place.
 * Apart from the fixture's floor, each test adds its own shapes and works out the expected hits
 * from their faces. No frame is stepped between a change and the query after it, so a query must
 * see moves, layers, parents and switches at once.
 */
#include "support/physics_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using QueryTest = PhysicsTest;

const Ray kAhead{{0, 1, 0}, kForward};

TEST_F(QueryTest, CastsMeetEveryShapeAtItsScaledSurface) {
    const std::function<void(SceneObject&)> shapes[] = {
        [](SceneObject& object) { object.Add<BoxCollider>(); },
        [](SceneObject& object) { object.Add<SphereCollider>(); },
        [](SceneObject& object) { object.Add<CapsuleCollider>().axis = 0; },
        [](SceneObject& object) {
            auto& mesh = object.Add<MeshCollider>();
            // The flat triangle sits 0.5 in front of the origin. Doubled in scale, it meets the
            // ray at z = 4 like the other shapes.
            mesh.vertices = {{-1, -1, -0.5f}, {1, -1, -0.5f}, {0, 1, -0.5f}};
            mesh.indices = {0, 1, 2};
        },
    };
    for (const auto& addShape : shapes) {
        SceneObject& object = NewObject("shape", {0, 1, 5});
        object.SetLocalScale(Vec3{2});
        // The cast follows without a Step, so the new collider has to be ready when Spawn returns.
        Scene::Spawn([&] { addShape(object); });
        for (const float radius : {0.0f, 0.05f}) {
            const auto hit = Physics::Get().SphereCast(kAhead, radius, 10);
            ASSERT_TRUE(hit);
            EXPECT_EQ(&hit->collider->Object(), &object);
            // The distance is how far the sphere's centre travels, so it ends one radius before
            // the surface, while the point lies on the surface itself.
            EXPECT_NEAR(hit->distance, 4 - radius, 1e-3);
            EXPECT_THAT(hit->point, IsNear(Vec3(0, 1, 4)));
            EXPECT_THAT(hit->normal, IsNear(-kForward));
        }
        EXPECT_FALSE(Physics::Get().Raycast(kAhead, 3.9f));
        EXPECT_FALSE(Physics::Get().Raycast({{2.1f, 1, 0}, kForward}, 10));
        // A scale of zero takes the shape out of the queries. It also clears the way for the next
        // shape, as the object itself stays.
        object.SetLocalScale({});
        EXPECT_THAT(Physics::Get().OverlapSphere({0, 1, 5}, 0.5f), IsEmpty());
    }
}

TEST_F(QueryTest, CastsSeeChangesAtOnceAndSkipWhatTheyStartIn) {
    // The ray starts inside this block, which must not count as a hit.
    Block({0, 1, 0}, Vec3{1});
    BoxCollider& near = Block({0, 1, 3}, Vec3{1});
    BoxCollider& far = Block({0, 1, 6}, Vec3{1});
    const auto first = [](LayerMask mask = kAllLayers, Triggers triggers = Triggers::Include) {
        const auto hit = Physics::Get().Raycast(kAhead, 20, mask, triggers);
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(first(), &near);
    near.SetTrigger(true);
    EXPECT_EQ(first(), &near);
    EXPECT_EQ(first(kAllLayers, Triggers::Ignore), &far);
    far.Object().SetLayer(6);
    EXPECT_EQ(first(MaskOf(6)), &far);
    // Its front is now at z = 1.5, ahead of the other block's 2.5.
    far.Object().SetPosition({0, 1, 2});
    EXPECT_EQ(first(), &far);
    far.SetEnabled(false);
    EXPECT_EQ(first(MaskOf(6)), nullptr);

    SceneObject& holder = NewObject();
    near.Object().SetParent(holder);
    EXPECT_EQ(Physics::Get().Raycast(kAhead, 20)->body, nullptr);
    // The collider belongs to a child, so a hit has to name the body found on its parent.
    RigidBody& body = Scene::Spawn([&]() -> RigidBody& { return holder.Add<RigidBody>(); });
    EXPECT_EQ(Physics::Get().Raycast(kAhead, 20)->body, &body);
}

TEST_F(QueryTest, OverlapsGoByShapeRatherThanBounds) {
    BoxCollider& diagonal = Block({0, 2, 0}, {0.2f, 1, 6}, 45);
    // The turned box runs along x = z, and its bounds reach about 2.19 both ways. This corner is
    // inside those bounds but 2.12 from the box's middle line.
    EXPECT_THAT(Physics::Get().OverlapBox({1.5f, 2, -1.5f}, Vec3{0.5f}, {}), IsEmpty());
    EXPECT_THAT(Physics::Get().OverlapSphere({1.5f, 2, -1.5f}, 0.5f), IsEmpty());
    EXPECT_THAT(Physics::Get().OverlapSphere({1.5f, 2, 1.5f}, 0.5f), ElementsAre(&diagonal));
    // The sizes are half extents, so from y = 2 this box reaches down to -1 and meets the floor as
    // well.
    EXPECT_THAT(Physics::Get().OverlapBox({1.5f, 2, -1.5f}, {0.1f, 3, 3}, FromEuler({0, -45, 0})),
                ElementsAre(floor, &diagonal));
}

}  // namespace
}  // namespace tallowin
