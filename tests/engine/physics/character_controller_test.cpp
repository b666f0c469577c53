/*
 * Checks how a character slides along walls, climbs low steps, grows and falls. The tests move it
 * through SimpleMove, mostly by way of Walk, which pairs each call with one frame. Expected
 * positions follow from the obstacles' faces and the character's radius, which is 0.25 until a
 * test changes it. Thin walls, corners and very long frames are used to show that it does not slip
 * through.
 */
#include "engine/physics/character_controller.h"

#include "engine/scene/time.h"
#include "support/physics_test.h"

namespace tallowin {
namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    void Walk(Vec3 velocity, double seconds) {
        // The half frame of slack keeps rounding in the sum from adding a frame: a walk of one
        // kFrameTime is exactly one move.
        for (double time = 0; time < seconds - kFrameTime / 2; time += kFrameTime) {
            Step();
            character.SimpleMove(velocity);
        }
    }

    SceneObject& player = NewObject("player");
    CharacterController& character = player.Add<CharacterController>();
};

TEST_F(CharacterControllerTest, SlidesEvenlyAlongAWallOfSeveralBoxesEvenWhileDisabled) {
    // Four boxes side by side make one wall with its face at z = 1, so the character rests at
    // 0.75. The seams must not catch it.
    for (const float x : {0.0f, 2.0f, 4.0f, 6.0f}) Block({x, 1, 1.05f}, {2, 2, 0.1f});
    Walk({0, 0, 3}, 1);
    for (int frame = 1; frame <= 120; ++frame) {
        // From frame 60 on the component is disabled, and the motion has to stay the same.
        character.SetEnabled(frame < 60);
        Walk({2, 0, 2}, kFrameTime);
        ASSERT_THAT(player.Position(), IsNear(Vec3(2 * kFrameTime * frame, 0, 0.75f), 0.02f));
        ASSERT_NEAR(player.Position().z, 0.75f, 1e-3);
    }
}

TEST_F(CharacterControllerTest, NeverLeavesASharpCorneredPenAtAnyFrameRate) {
    // Thin walls that meet at 30 degrees, at z = 4.
    for (const float side : {-1.0f, 1.0f}) Block({0, 1, 4}, {0.02f, 2, 20}, side * 15);
    Block({0, 1, -3}, {10, 2, 0.02f});
    Walk({0.1f, 0, 3}, 5);
    const Vec3 cornered = player.Position();
    // A circle of radius 0.25 in a corner with a half angle of 15 degrees stops 0.25 / sin 15 =
    // 0.97 from the tip at z = 4.
    EXPECT_NEAR(cornered.z, 3, 0.1f);
    Walk({0.1f, 0, 3}, 0.5);
    EXPECT_THAT(player.Position(), IsNear(cornered, 0.01f));

    Time::SetScale(10);
    for (float turn = 0; turn < 300; ++turn) {
        // With the time scale at 10 this asks for a second of motion in one frame, or 5 m against
        // walls 2 cm thick.
        clock.Advance(0.1);
        engine->Step();
        character.SimpleMove(FromEuler({0, turn * 47, 0}) * kForward * 5.0f);
        const Vec3 at = player.Position();
        // The pen narrows towards z = 4: its half width is 1.07 at z = 0 and shrinks to nothing at
        // the tip.
        ASSERT_LT(std::abs(at.x), (4 - at.z) * std::tan(glm::radians(15.0f)));
        ASSERT_GT(at.z, -3);
        ASSERT_NEAR(at.y, 0, 1e-3);
    }
}

TEST_F(CharacterControllerTest, StepsOverKerbsButNotOntoFencesOrLooseBoxes) {
    struct Case {
        float height;
        bool loose;
        bool passes;
    };
    float x = -40;
    for (const Case& c : {Case{0.12f, false, true}, Case{0.25f, false, true}, Case{0.35f, false, false},
                          Case{1, false, false}, Case{0.2f, true, false}}) {
        for (const auto& [radius, speed] : {std::pair{0.25f, 3.0f}, {0.4f, 3.0f}, {0.25f, 0.5f}}) {
            SCOPED_TRACE(testing::Message() << c.height << " high, radius " << radius << ", speed " << speed);
            // Obstacles are 2 wide and stay in the scene, so each case gets a fresh strip 4
            // further on.
            x += 4;
            if (c.loose) {
                // A crate is placed by its base and a block by its centre, hence the half height
                // below.
                Crate({x, 0, 2}, {2, c.height, 2});
            } else {
                Block({x, c.height / 2, 2}, {2, c.height, 2});
            }
            player.SetPosition({x, 0, 0});
            character.SetRadius(radius);
            // Two metres lead to the middle of the obstacle, which spans z = 1 to 3, and two more
            // lead down behind it. A blocked character stops at 1 less its radius.
            Walk({0, 0, speed}, 2 / speed);
            EXPECT_NEAR(player.Position().y, c.passes ? c.height : 0, 1e-3);
            Walk({0, 0, speed}, 2 / speed);
            EXPECT_NEAR(player.Position().y, 0, 1e-3);
            EXPECT_NEAR(player.Position().z, c.passes ? 4 : 1 - radius, 0.06f);
        }
    }
}

TEST_F(CharacterControllerTest, GrowingPushesItOffAWallAndDoesNotTrapItInAGap) {
    Block({0.35f, 1, 0}, {0.2f, 2, 2});
    character.SetRadius(0.4f);
    // The wall's face is at 0.25, so a radius of 0.4 moves the centre to -0.15.
    EXPECT_THAT(player.Position(), IsNear(Vec3(-0.15f, 0, 0)));

    character.SetRadius(0.25f);
    Block({-0.55f, 1, 0}, {0.2f, 2, 2});
    // The gap runs from -0.45 to 0.25 and is 0.7 wide, less than the new diameter of 0.8. It must
    // still be able to walk out.
    character.SetRadius(0.4f);
    Walk({0, 0, 3}, 1);
    EXPECT_THAT(player.Position(), IsNear(Vec3(-0.1f, 0, 3), 0.2f));
}

TEST_F(CharacterControllerTest, FallsAfterATeleportIntoTheAir) {
    // Lets it settle on the floor first, so that the teleport has to undo a grounded state.
    Walk({}, 0.1);
    player.SetPosition({5, 3, 0});
    Walk({}, 0.3);
    EXPECT_FALSE(character.IsGrounded());
    Walk({}, 1);
    EXPECT_TRUE(character.IsGrounded());
    EXPECT_THAT(player.Position(), IsNear(Vec3(5, 0, 0)));
}

}  // namespace
}  // namespace tallowin
