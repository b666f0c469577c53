/*
 * Exercises small scene helpers one at a time in a bare engine scene, from tweens and followers to
 * bubbles, an arrow and a trigger area. Most tests add a component to an object, advance time with
 * Step or RunFor, and read the outcome from the object's transform, its active flag or the log.
 * Where a check follows a call with no step between, the call itself must have done the work.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/text/world_label.h"
#include "game/core/helpers/area_trigger_enter.h"
#include "game/core/helpers/clear_view.h"
#include "game/core/helpers/info_3d_object.h"
#include "game/core/helpers/movers.h"
#include "game/core/helpers/random_looks.h"
#include "game/core/helpers/screen_aspect_scaler.h"
#include "game/player/following_arrow.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

class HelpersTest : public EngineTest {
protected:
    SceneObject& object = NewObject();
};

TEST_F(HelpersTest, AMoveTweenStopsWhenDisabledAndStartsOverWhenEnabled) {
    auto& mover = object.Add<MoveTween>();
    mover.startPosition = kUp;
    mover.targetPosition = kUp * 3.0f;
    mover.loop = true;
    RunFor(0.75);
    mover.SetEnabled(false);
    RunFor(0.2);
    // Height 2 is halfway from 1 to 3, and the 0.2 seconds spent disabled must not move it on.
    EXPECT_THAT(object.Position(), IsNear(kUp * 2.0f));
    mover.SetEnabled(true);
    // No step has run since enabling, so enabling alone puts the object back at its start.
    EXPECT_THAT(object.Position(), IsNear(kUp));
}

TEST_F(HelpersTest, AMovingObjectBobsForEver) {
    object.Add<MovingObject>();
    // Sampled at 0.4, 0.8 and 1.2 seconds: down, back up, and down again, which shows that the
    // motion repeats.
    for (const float height : {-1.0f, 0.0f, -1.0f}) {
        RunFor(0.4);
        EXPECT_NEAR(object.Position().y, height, 0.01f);
    }
}

TEST_F(HelpersTest, AWaypointsFollowerLogsEachWaypointAndCanPause) {
    auto& path = NewObject().Add<WaypointsFollower>();
    path.follower = object;
    path.waypoints = {NewObject("a", kUp), NewObject("b", kRight), NewObject("c", kForward)};
    path.pathType = PathType::CatmullRom;
    path.duration = 1;
    path.CreateWaypointsFollow();
    path.Pause();
    // Twice the path's duration passes while paused, yet the follower stays on the first waypoint.
    RunFor(2);
    EXPECT_THAT(object.Position(), IsNear(kUp));
    path.Resume();
    RunFor(1);
    EXPECT_THAT(object.Position(), IsNear(kForward));
    // The waypoint it starts from is logged too, so three waypoints give three lines.
    EXPECT_EQ(std::ranges::count(logLines, "OnWaypointChange"), 3);
}

TEST_F(HelpersTest, AWheelTurnsAboutItsOwnAxleAndAFollowerKeepsItsFirstOffset) {
    SceneObject& car = NewObject("car");
    car.SetEuler({0, 90, 0});
    SceneObject& wheel = car.AddChild("wheel");
    wheel.Add<RotatingObject>().rotateSpeed = {90, 0, 0};
    RunFor(1);
    // A quarter turn about the wheel's own axle points its forward straight down and leaves its
    // right along the car's. The car is yawed by 90 degrees, so a turn about the world's x axis
    // would not move the wheel's forward at all.
    EXPECT_THAT(wheel.Forward(), IsNear(-kUp, 1e-3f));
    EXPECT_THAT(wheel.Right(), IsNear(car.Right(), 1e-3f));

    SceneObject& target = NewObject("target", kForward);
    auto& follower = NewObject("arrow", kForward + kUp).Add<FollowingObject>();
    // The offset is taken here: the arrow is one up from its target, and stays one up when the
    // target moves.
    follower.SetFollowed(target);
    target.SetPosition(kRight * 3.0f);
    Step();
    EXPECT_THAT(follower.Object().Position(), IsNear(kRight * 3.0f + kUp));
    // Without a target the follower keeps its last place instead of going back or to the origin.
    follower.SetFollowed(nullptr);
    target.SetPosition({});
    Step();
    EXPECT_THAT(follower.Object().Position(), IsNear(kRight * 3.0f + kUp));
}

TEST_F(HelpersTest, ExactlyOneOfTheRandomObjectsStaysActive) {
    object.Add<RandomActiveGameObject>().objects = {object.AddChild("a"), object.AddChild("b"), object.AddChild("c")};
    Step();
    EXPECT_EQ(std::ranges::count_if(object.Children(), &SceneObject::IsActive), 1);
}

TEST_F(HelpersTest, TheAspectScalerShrinksOnATallerScreen) {
    object.Add<ScreenAspectScaler>().scale = 2;
    Step();
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
    events.Push(ResizeEvent{960, 720});
    Step();
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(0.625f)));
}

TEST_F(HelpersTest, ABubbleGrowsFromNothingAndFollowsItsPoint) {
    auto& bubble = object.Add<Info3dObject>();
    bubble.label = object.Add<WorldLabel>();
    SceneObject& eyes = NewObject("eyes", kRight);
    bubble.SetLabel("Howdy");
    bubble.SetTracking(eyes);
    // Tracking turns the bubble towards the eyes at once, before the first step.
    EXPECT_THAT(object.Forward(), IsNear(kRight));
    Step();
    EXPECT_LT(object.LocalScale().x, 0.2f);
    eyes.SetPosition(-kForward);
    RunFor(0.3);
    // Compared exactly, so the growth has to end on 1 and not merely close to it.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_THAT(object.Forward(), IsNear(-kForward));
}

TEST_F(HelpersTest, ABubbleUpCloseIsDrawnSmallerButNeverTooSmallToRead) {
    auto& bubble = object.Add<Info3dObject>();
    bubble.label = object.Add<WorldLabel>();
    bubble.body = object.AddChild("body");
    SceneObject& eyes = NewObject("eyes", 5.0f * kForward);
    bubble.SetTracking(eyes);
    // The expected scale is the distance over 2.6, held between 0.5 and 1. At 1.3 that gives 0.5;
    // at 0.2 it would give about 0.08, so the lower limit applies.
    const struct { float distance, scale; } cases[] = {{5, 1}, {2.6f, 1}, {1.3f, 0.5f}, {0.2f, 0.5f}};
    for (const auto& [distance, scale] : cases) {
        eyes.SetPosition(distance * kForward);
        Step();
        EXPECT_NEAR(bubble.body->LocalScale().x, scale, 1e-4f) << distance;
    }
}

// Brought down to the view's upper edge, or to the band below it, in the camera's frame, and never further than asked.
TEST_F(HelpersTest, WhatHangsOverAHeadComesDownIntoTheView) {
    EXPECT_EQ(DropIntoView({0, 3, 2}, 0, 5), 0) << "with no camera";
    Camera& camera = NewObject("camera").Add<Camera>();
    camera.fieldOfView = 90;
    Step();
    // With a 90 degree view, the upper edge at depth 2 is 2 high, so a top at 3 drops by 1. A band
    // of 0.25 is a quarter of the view's height of 4, which adds 1 more. Pitched down by 45
    // degrees, the upper edge is level with the camera, so a top at 1 drops by 1 and a top at 0
    // stays.
    const struct {
        float pitch;
        Vec3 top;
        float band;
        float longest;
        float drop;
    } kCases[] = {{0, {0, 3, 2}, 0, 5, 1}, {0, {0, 3, 2}, 0.25f, 5, 2}, {0, {0, 3, 2}, 0, 0.5f, 0.5f},
                  {0, {0, 1, 2}, 0, 5, 0}, {45, {0, 1, 2}, 0, 5, 1},    {45, {0, 0, 2}, 0, 5, 0}};
    for (const auto& [pitch, top, band, longest, drop] : kCases) {
        camera.Object().SetEuler({pitch, 0, 0});
        EXPECT_NEAR(DropIntoView(top, band, longest), drop, 1e-4f) << "pitched " << pitch << ", band " << band;
    }
}

TEST_F(HelpersTest, TheArrowShowsOnlyWhileItHasATarget) {
    auto& arrow = object.Add<FollowingArrow>();
    Step();
    EXPECT_FALSE(object.IsActive());
    arrow.SetFollowingObject(NewObject("target", kRight));
    Step();
    EXPECT_TRUE(object.IsActive());
    EXPECT_THAT(object.Forward(), IsNear(kRight));
    arrow.SetFollowingObject(nullptr);
    // Losing the target hides the arrow at once, while the first hiding above came with a step.
    EXPECT_FALSE(object.IsActive());
}

TEST_F(HelpersTest, AnAreaReportsWhoEntersAndLeavesTheListWhenDestroyed) {
    object.Add<BoxCollider>().isTrigger = true;
    object.Add<AreaTriggerEnter>().areaId = "stable";
    SceneObject& visitor = NewObject("visitor", {5, 0, 0});
    visitor.Add<CharacterController>();
    std::vector<std::string> entries;
    AreaTriggerEnter::OnTriggerEnterEvent.Subscribe(
        visitor, [&](const std::string& id, Collider& other) { entries.push_back(other.Object().name + " in " + id); });
    // The visitor starts outside, so moving to the origin is a real entry, and it must be reported
    // once.
    RunFor(0.1);
    visitor.SetPosition({});
    RunFor(0.1);
    EXPECT_THAT(entries, testing::ElementsAre("visitor in stable"));

    EXPECT_EQ(AreaTriggerEnter::Triggers.size(), 1u);
    // Triggers belongs to the class and not to one area, so a destroyed area has to take itself
    // off the list.
    object.Destroy();
    Step();
    EXPECT_TRUE(AreaTriggerEnter::Triggers.empty());
}

}  // namespace
}  // namespace tallowin
