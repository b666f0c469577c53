/*
 * Drives the player around the world with a robot to check walking times and the limits that hold
 * the player in, then plays whole sessions twice to check that a seed fixes the outcome. The
 * walking tests share the fixture's session and robot, while the determinism test builds a session
 * of its own for each run.
 */
#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "playtest/scenarios.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

using WorldTest = GameTest;

TEST_F(WorldTest, EveryPlaceIsWithinTenSecondsOfTheDoor) {
    for (const char* place : {"shop_floor", "gym_corner", "delivery_bay", "warehouse_hatch", "parking_area",
                              "stable_plot", "offer_point", "gas_station_plot"}) {
        // Every timed walk begins at the door, whatever place the previous round ended at.
        robot.WalkTo("door");
        const double start = session.Elapsed();
        robot.WalkTo(place);
        EXPECT_LT(session.Elapsed() - start, 10) << place;
        EXPECT_THAT(Robot::Position(), IsNear(Robot::Place(place).Position(), 0.4f)) << place;
    }
}

TEST_F(WorldTest, TheStoresWallsHoldThePlayerIn) {
    const float backWall = Robot::Place("wall_base").Position().z;
    for (const Vec3& beyond : {Vec3(0, 0, 40), Vec3(40, 0, 40), Vec3(40, 0, 7), Vec3(-40, 0, 40)}) {
        robot.WalkTo("shop_floor");
        // The targets lie outside the store, so the player is expected to stop short of them,
        // inside the back wall and within 6 of the centre line.
        robot.PushTowards(beyond, 5);
        EXPECT_LT(Robot::Position().z, backWall);
        EXPECT_LT(std::abs(Robot::Position().x), 6);
    }
}

TEST_F(WorldTest, ThePlayerCannotLeaveTheLotOrFall) {
    // Grows to enclose every collider on the boundary layer; other colliders do not widen it.
    Bounds lot;
    for (const Collider* collider : Scene::Get().FindAll<Collider>()) {
        if (collider->Object().GetLayer() == kBoundaryLayer) lot.Add(collider->WorldBounds());
    }
    // Out from the road in every direction, each time sliding along whatever stops it.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        Restart();
        robot.WalkTo("road_centre");
        // Steps of 15 degrees give 24 headings, 0 to 345, each aimed at a point 1000 away.
        robot.PushTowards(AngleAxis(static_cast<float>(degrees), kUp) * kForward * 1000.0f, 25);
        const Vec3 end = Robot::Position();
        // The lot's own centre height stands in for the player's, so this judges the ground plan
        // alone; height is checked next.
        EXPECT_TRUE(lot.Contains({end.x, lot.Centre().y, end.z})) << degrees;
        EXPECT_NEAR(end.y, 0, 0.5f) << degrees;
    }
}

TEST(DeterminismTest, TheSameSeedAndInputGiveTheSameGameTwiceInOneProcess) {
    const auto play = [](std::uint64_t seed) {
        // A new folder for each run keeps saved progress from reaching the next.
        const TempFolder folder;
        Session session({.dataFolder = folder.Path(), .seed = seed});
        Json report;
        PlayMonkey(session, 1, report);
        // The process's memory is its own; the game's share of it is not what is compared.
        for (Json& sample : report["samples"]) sample.erase("rss_mb");
        return report;
    };
    const Json first = play(7);
    // Without a differing seed 8, equal runs could mean that the seed is ignored. It also puts
    // another game between the two runs of seed 7.
    EXPECT_NE(play(8)["scene_hash"], first["scene_hash"]);
    EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace tallowin
