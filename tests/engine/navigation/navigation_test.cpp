/*
 * Checks which places the navigation mesh covers, how obstacles change it, and how agents walk on
 * it. Tests set out blocks, call Build on the one shared surface, and only then ask for paths,
 * because a path needs a built mesh. A path is Complete, Partial or Invalid; agents are handed one
 * through SetPath and move as frames are stepped. The later tests rebuild or carve the mesh under
 * agents that are already walking.
 */
#include "engine/navigation/navigation.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/time.h"
#include "support/physics_test.h"

namespace tallowin {
namespace {

class NavigationTest : public PhysicsTest {
protected:
    // The size is 24 by 24 about the origin, so x and z run from -12 to 12.
    NavigationTest() { surface.bounds = Bounds::Around({}, {24, 1, 24}); }

    // A wall right across the mesh at z = 0, with a gap round x = 0.
    static void AddWallWithDoor(float width) {
        // Each half is 20 long and its centre lies 10 beyond the door's edge. For a width of 1.2
        // the right half spans x = 0.6 to 20.6, past the end of the mesh.
        for (const float side : {-1.0f, 1.0f}) Block({side * (width / 2 + 10), 1.5f, 0}, {20, 3, 0.2f});
        // The lintel spans y = 2.2 to 3, so the door stays high enough to walk through.
        Block({0, 2.6f, 0}, {width, 0.8f, 0.2f});
    }
    static PathStatus StatusOf(Vec3 from, Vec3 to) { return Navigation::Get().CalculatePath(from, to).status; }
    static NavMeshAgent& Agent(Vec3 position) {
        return Scene::Spawn([&]() -> NavMeshAgent& { return NewObject("agent", position).Add<NavMeshAgent>(); });
    }
    static NavMeshAgent& Send(Vec3 from, Vec3 to) {
        NavMeshAgent& agent = Agent(from);
        // The path is worked out on the mesh as it is now, so Build has to come before this.
        EXPECT_TRUE(agent.SetPath(agent.CalculatePath(to)));
        return agent;
    }

    NavMeshSurface& surface = NewObject("surface").Add<NavMeshSurface>();
};

TEST_F(NavigationTest, OnlyOpenGroundIsReached) {
    Block({5, 0.5f, 0}, {3, 1, 3});
    Block({-6, 2.5f, 0}, {8, 5, 8});
    // Four walls, each 1.5 from (0, 9) and turned by a quarter, close off a square of 3 by 3.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Block(Vec3(0, 1, 9) + FromEuler({0, yaw, 0}) * kForward * 1.5f, {3, 2, 0.02f}, yaw);
    }
    // A trigger, a box on a layer left out below, a loose crate, a character and an agent share
    // one spot. None of them may make a hole in the mesh.
    Block({0, 1, -3}, Vec3{2}).SetTrigger(true);
    Block({0, 1, -3}, Vec3{2}).Object().SetLayer(12);
    Crate({0, 0, -3}, Vec3{2});
    NewObject("player", {0, 0, -3}).Add<CharacterController>();
    Agent({0, 0, -3}).Object().Add<SphereCollider>();
    surface.layers = ~MaskOf(12);
    // Before the first Build there is no mesh, so even a path of one metre is Invalid.
    EXPECT_EQ(StatusOf({}, {1, 0, 0}), PathStatus::Invalid);
    surface.Build();

    // The counter begins at x = 3.5 and the mesh stops 0.25 short of it. A goal at 3.4 is off the
    // mesh but still counts as reached, while 3.55 lies inside the counter and gives Partial.
    // Invalid is for goals with no mesh near them.
    const std::tuple<const char*, Vec3, PathStatus> cases[] = {
        {"past all that does not count", {0, 0, -3}, PathStatus::Complete},
        {"where one stands", {}, PathStatus::Complete},
        {"behind the counter", {9, 0, 0}, PathStatus::Complete},
        {"against the counter", {3.4f, 0, 0}, PathStatus::Complete},
        {"just inside the counter", {3.55f, 0, 0}, PathStatus::Partial},
        {"on the counter", {5, 1, 0}, PathStatus::Partial},
        {"in the pen", {0, 0, 9}, PathStatus::Partial},
        {"deep in the building", {-6, 0, 0}, PathStatus::Invalid},
        {"in the air", {0, 5, 0}, PathStatus::Invalid},
        {"beyond the bounds", {20, 0, 0}, PathStatus::Invalid},
    };
    for (const auto& [name, destination, status] : cases) EXPECT_EQ(StatusOf({}, destination), status) << name;

    // Round the counter by way of (3.25, 1.75) and (6.75, 1.75) it is 3.7 + 3.5 + 2.85, or about
    // 10, against 9 straight through.
    EXPECT_NEAR(Navigation::Get().CalculatePath({}, {9, 0, 0}).Length(), 9.9f, 0.3f);
    EXPECT_THAT(Navigation::Get().SamplePosition({4.5f, 1, 0}, 5).value(), IsNear(Vec3(3.25f, 0, 0), 0.15f));
    // The nearest outer wall is 4 away from the middle of the building, so a search of 3 finds
    // nothing.
    EXPECT_FALSE(Navigation::Get().SamplePosition({-6, 0, 0}, 3));
}

TEST_F(NavigationTest, AMetreWideAisleStaysOpenHoweverItLies) {
    SceneObject& aisle = NewObject("aisle");
    // The centres lie at 20.5 and the boxes are 40 long, which leaves the aisle open from x = -0.5
    // to 0.5.
    for (const float side : {-1.0f, 1.0f}) Block({side * 20.5f, 1, 0}, {40, 2, 5}).Object().SetParent(aisle);
    for (float turn = 0; turn < 24; ++turn) {
        // Small shifts and turns, up to 172.5 degrees, because an aisle that stays open along the
        // axes could still close at a slant.
        aisle.SetPose({turn * 0.037f, 0, 0}, FromEuler({0, turn * 7.5f, 0}));
        surface.Build();
        EXPECT_EQ(StatusOf(aisle.ToWorld({2, 0, -4}), aisle.ToWorld({-2, 0, 4})), PathStatus::Complete) << turn;
        // The goal lies inside a box, 2.5 from each of its long faces. It shows that the boxes
        // block at all in this pose.
        EXPECT_NE(StatusOf(aisle.ToWorld({2, 0, -4}), aisle.ToWorld({3, 0, 0})), PathStatus::Complete) << turn;
    }
}

TEST_F(NavigationTest, ObstaclesCarveByThemselves) {
    AddWallWithDoor(1.2f);
    surface.Build();
    auto& obstacle = NewObject("car", {0, 0.5f, 0}).Add<NavMeshObstacle>();
    const auto status = [] { return StatusOf({0, 0, -4}, {0, 0, 4}); };
    // Build is not called again in this test. The obstacle alone must shut the door, once a frame
    // has run.
    Step();
    EXPECT_EQ(status(), PathStatus::Partial);
    obstacle.SetEnabled(false);
    EXPECT_EQ(status(), PathStatus::Complete);
    obstacle.SetEnabled(true);
    EXPECT_EQ(status(), PathStatus::Partial);
    obstacle.Object().SetPosition({6, 0.5f, 6});
    // Switching the obstacle on or off shows at once, but after a move the mesh is given 0.3 s to
    // follow.
    RunFor(0.3);
    EXPECT_EQ(status(), PathStatus::Complete);
}

TEST_F(NavigationTest, AnAgentWalksStraightOverAKerbAndThenLeavesItsObjectAlone) {
    Block({0, 0.125f, 0}, {30, 0.25f, 3});
    surface.Build();
    const Vec3 start{-10, 0, -7}, goal{10, 0, 9};
    NavMeshAgent& agent = Send(start, goal);
    SceneObject& object = agent.Object();
    EXPECT_NEAR(agent.RemainingDistance(), glm::distance(start, goal), 0.3f);
    double seconds = 0;
    for (; agent.HasPath() && seconds < 30; seconds += kFrameTime) {
        Step();
        const float beyondKerb = std::abs(object.Position().z) - 1.5f;
        // The height jumps at the kerb's edge, so the last centimetre on either side is not
        // judged.
        if (std::abs(beyondKerb) < 0.01f) continue;
        ASSERT_NEAR(object.Position().y, beyondKerb < 0 ? 0.25f : 0, 1e-3);
    }
    // Arriving in distance over speed means that the kerb neither slowed the agent nor bent its
    // way.
    EXPECT_NEAR(seconds, glm::distance(start, goal) / agent.speed, 0.5);
    EXPECT_THAT(object.Position(), IsNear(goal, 0.02f));
    EXPECT_LT(AngleBetween(object.Forward(), goal - start), 10);

    // With the path used up the agent must not pull its object back down to the mesh or turn it.
    object.SetPose({1, 2, 3}, {});
    RunFor(1);
    EXPECT_EQ(object.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(object.Rotation(), Quat());
}

TEST_F(NavigationTest, WalkersPassEachOtherAndGoRoundOneWhoStands) {
    surface.Build();
    // The first agent stands on the line along which the next two meet head on. The last one
    // crosses that line at the origin.
    const NavMeshAgent* agents[] = {&Agent({0, 0, 3}), &Send({0, 0, -6}, {0, 0, 6}), &Send({0, 0, 6}, {0, 0, -6}),
                                    &Send({-6, 0, 0}, {6, 0, 0})};
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        for (const NavMeshAgent* a : agents) {
            for (const NavMeshAgent* b : agents) {
                if (a == b) continue;
                ASSERT_GT(glm::distance(a->Object().Position(), b->Object().Position()), 0.45f);
            }
        }
    }
    // Compared exactly: the one who stands must not be pushed aside even a little.
    EXPECT_EQ(agents[0]->Object().Position(), Vec3(0, 0, 3));
    for (const NavMeshAgent* agent : agents) EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, ACrowdGetsThroughABlockedDoorToQueuesAndSharedSpots) {
    AddWallWithDoor(1);
    surface.Build();
    // Stands in the middle of a door only 1 wide, so the walkers have to get past it.
    Agent({});
    // Both rounds last 25 s of game time, but at 60 each frame covers sixty times as much. Those
    // who arrived in the first round still stand on the goals of the second.
    for (const float timeScale : {1.0f, 60.0f}) {
        Time::SetScale(timeScale);
        std::vector<std::pair<NavMeshAgent*, Vec3>> walkers;
        for (float i = 0; i < 6; ++i) {
            const Vec3 queuePlace{2, 0, 2 + 0.8f * i};
            // Six walkers share this one point, so keeping apart must not hold an agent off its
            // goal.
            const Vec3 sharedSpot{-1, 0, -3};
            walkers.emplace_back(&Send({i - 3, 0, -4}, queuePlace), queuePlace);
            walkers.emplace_back(&Send({i - 3, 0, 4}, sharedSpot), sharedSpot);
        }
        RunFor(25 / timeScale);
        for (const auto& [agent, goal] : walkers) {
            EXPECT_THAT(agent->Object().Position(), IsNear(goal, 0.02f));
            EXPECT_EQ(agent->RemainingDistance(), 0);
        }
    }
}

TEST_F(NavigationTest, AWalkSurvivesTeleportsAndRebuilds) {
    AddWallWithDoor(1.2f);
    surface.Build();
    NavMeshAgent& agent = Send({0, 0, -9}, {0, 0, 6});
    RunFor(1);
    agent.Object().SetPosition({6, 0, -6});
    RunFor(1);
    // One second after the teleport it is heading from its new place to the door, not back to the
    // old path.
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(5, 0, -5), 0.5f));

    // A cupboard comes down right on top of it.
    BoxCollider& cupboard = Block(agent.Object().Position() + kUp, {1.5f, 2, 1});
    surface.Build();
    RunFor(12);
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(0, 0, 6), 0.02f));

    agent.SetPath(agent.CalculatePath({0, 0, -6}));
    RunFor(1);
    // The cupboard is 1.5 wide and shuts the door of 1.2 while the agent is on its way.
    cupboard.Object().SetPosition({0, 1, 0});
    surface.Build();
    RunFor(8);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    // The walk ends at the nearest point that can be reached: half the cupboard's depth of 1 plus
    // a clearance of 0.25.
    EXPECT_THAT(agent.Object().Position(), IsNear(Vec3(0, 0, 0.75f), 0.3f));
}

}  // namespace
}  // namespace tallowin
