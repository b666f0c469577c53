#include "engine/tween/spline_follower.h"

#include "support/engine_test.h"

namespace tallowin {
namespace {

class SplineFollowerTest : public EngineTest {
protected:
    SplineFollowerTest() {
        // Ten metres east, then ten north: a corner that the path rounds.
        for (const Vec3& point : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}) {
            road.Object().AddChild("waypoint").SetPosition(point);
        }
        follower.followSpeed = 4;
        follower.EndReached.Subscribe(follower, [this] { ++ends; });
    }

    SplinePath& road = NewObject("road").Add<SplinePath>();
    SceneObject& car = NewObject("car", {5, 5, 5});
    SplineFollower& follower = car.Add<SplineFollower>();
    int ends = 0;
};

TEST_F(SplineFollowerTest, APathIsEvaluatedFromItsFirstWaypointToItsLastFacingTheWay) {
    EXPECT_THAT(road.Evaluate(0).position, IsNear(Vec3(0, 0, 0)));
    EXPECT_THAT(road.Evaluate(1).position, IsNear(Vec3(10, 0, 10)));
    EXPECT_THAT(road.Evaluate(-1).position, IsNear(Vec3(0, 0, 0)));
    // East at the start, north at the end.
    EXPECT_THAT(road.Evaluate(0).rotation * kForward, IsNear(kRight, 0.1f));
    EXPECT_THAT(road.Evaluate(1).rotation * kForward, IsNear(kForward, 0.1f));
    // The corner is rounded: the path passes through the middle waypoint and swings a little wide of it.
    EXPECT_THAT(road.Evaluate(0.5f).position, IsNear(Vec3(10, 0, 0), 1.5f));
    EXPECT_GT(road.Length(), 20.0f);
    EXPECT_LT(road.Length(), 21.0f);
}

TEST_F(SplineFollowerTest, AFollowerStartsAtThePathsStartAndMovesOnlyWhileFollowing) {
    follower.SetPath(road);
    EXPECT_THAT(car.Position(), IsNear(Vec3(0, 0, 0)));
    RunFor(1);
    EXPECT_THAT(car.Position(), IsNear(Vec3(0, 0, 0)));

    follower.follow = true;
    RunFor(1);
    EXPECT_NEAR(follower.Share() * road.Length(), 4, 0.1f);
    EXPECT_NEAR(car.Position().x, 4, 0.2f);
    follower.follow = false;
    const Vec3 stopped = car.Position();
    RunFor(1);
    EXPECT_THAT(car.Position(), IsNear(stopped));
}

TEST_F(SplineFollowerTest, TheEndIsReportedOnceAndTheFollowerStaysThere) {
    follower.SetPath(road);
    follower.follow = true;
    RunFor(road.Length() / follower.followSpeed + 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(follower.follow);
    EXPECT_THAT(car.Position(), IsNear(Vec3(10, 0, 10)));

    follower.follow = true;
    RunFor(1);
    EXPECT_EQ(ends, 1);

    // A new path is a new journey with an end of its own.
    follower.SetPath(road);
    follower.follow = true;
    RunFor(road.Length() / follower.followSpeed + 1);
    EXPECT_EQ(ends, 2);
}

TEST_F(SplineFollowerTest, WithoutAPathNothingMoves) {
    follower.SetPath(road);
    follower.ClearPath();
    follower.follow = true;
    RunFor(1);
    EXPECT_THAT(car.Position(), IsNear(Vec3(0, 0, 0)));
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace tallowin
