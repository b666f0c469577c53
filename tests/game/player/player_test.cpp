/*
 * Moves the player by keys, fingers, a stick and scripted moves, and measures where the body ends
 * up and where the camera looks. Events are queued on the session and take effect as frames pass,
 * so checks come after a wait or a step. The body carries the position and the yaw, while pitch
 * and head roll belong to transforms of their own.
 */
#include "engine/audio/audio.h"
#include "game/player/player_input_system.h"
#include "game/player/player_object.h"
#include "support/game_test.h"

namespace tallowin {
namespace {

class PlayerTest : public GameTest {
protected:
    void Touch(FingerId finger, FingerPhase phase, Vec2 at) { session.Send(FingerEvent{finger, phase, at.x, at.y}); }
    void HoldKey(Key key, double seconds) {
        session.Send(KeyEvent{key, true});
        session.Wait(seconds);
        session.Send(KeyEvent{key, false});
        // The extra step lets the release be handled, so the walk has ended before the caller
        // measures it.
        session.Step();
    }
    // Makes the angle signed, so that 350 reads as -10. Dragging towards greater y makes it
    // negative.
    float Pitch() const { return DeltaAngle(0, player.CameraTransform->Euler().x); }

    PlayerObject& player = *Scene::Get().Find<PlayerObject>();
    SceneObject& body = player.Object();
    // Each of these members is initialised from the one before, so their order matters. This one
    // is a copy and stays put while the body walks.
    const Vec3 start = body.Position();
};

TEST_F(PlayerTest, KeysWalkRelativeToTheBodyUnlessLocked) {
    HoldKey(Key::W, 0.5);
    HoldKey(Key::D, 0.25);
    // Speed times seconds along the body's own axes; this holds because nothing turns the body
    // between the two keys.
    const Vec3 walked = (body.Forward() * 0.5f + body.Right() * 0.25f) * player._playerBaseSpeed;
    EXPECT_THAT(body.Position(), IsNear(start + walked, 0.05f));

    player.LockControls();
    HoldKey(Key::S, 0.5);
    EXPECT_THAT(body.Position(), IsNear(start + walked, 0.05f));
}

TEST_F(PlayerTest, EachStepRollsTheHeadToTheOtherSideWithTheOtherFoot) {
    std::vector<std::string> steps;
    Audio::Get().Played.Subscribe(body, [&steps](const AudioClip& clip) {
        if (clip.Name().starts_with("walk_")) steps.push_back(clip.Name());
    });
    const auto roll = [this] { return DeltaAngle(0, player._playerHeadTransform->LocalEuler().z); };
    float lowest = 0;
    float highest = 0;
    session.Send(KeyEvent{Key::W, true});
    // The roll is read after each frame, since it is at its extremes only for a moment and a
    // reading at the end would miss them.
    for (double walked = 0; walked < player._headBobDurationTime * 2; walked += Session::kFrameTime) {
        session.Step();
        lowest = std::min(lowest, roll());
        highest = std::max(highest, roll());
    }
    session.Send(KeyEvent{Key::W, false});
    // Once the key is up, the head gets a bob's time to come level for the last check.
    session.Wait(player._headBobDurationTime);

    // Half a bob's time goes to one side and back, so two bobs' time holds four steps.
    ASSERT_EQ(steps.size(), 4u);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NE(steps[i], steps[i - 1]) << i;
    EXPECT_NEAR(highest, player._headBobTargetRotationZ, 0.01f);
    EXPECT_NEAR(lowest, -player._headBobTargetRotationZ, 0.01f);
    EXPECT_NEAR(roll(), 0, 1e-4f);
}

TEST_F(PlayerTest, TwoFingersWalkAndLookAtOnce) {
    const float yaw = body.Euler().y;
    Touch(1, FingerPhase::Down, {150, 150});
    Touch(2, FingerPhase::Down, {900, 300});
    // Finger 1 moves once and then rests, yet the walk goes on for all 30 frames. Finger 2 has to
    // keep moving to keep the view turning.
    Touch(1, FingerPhase::Move, {150, 300});
    for (int frame = 1; frame <= 30; ++frame) {
        Touch(2, FingerPhase::Move, Vec2(900, 300) + Vec2(4, 2) * static_cast<float>(frame));
        session.Step();
    }
    EXPECT_GT(glm::distance(body.Position(), start), 1.5f);
    EXPECT_GT(DeltaAngle(yaw, body.Euler().y), 15);
    EXPECT_LT(Pitch(), -7);

    // A finger that rests turns nothing, and one that has left the stick walks nowhere.
    Touch(1, FingerPhase::Up, {150, 300});
    session.Step();
    const Mat4 pose = player.CameraTransform->Matrix();
    session.Wait(0.5);
    EXPECT_EQ(player.CameraTransform->Matrix(), pose);
}

TEST_F(PlayerTest, ThePitchStopsAtItsLimitHoweverHardTheFlick) {
    // The pitch is not reset in between, so from the second length on the flicks push against a
    // limit already reached.
    for (const float pixels : {300.0f, 700.0f, 1500.0f}) {
        robot.Drag({900, 10}, {900, 10 + pixels}, 0);
        robot.Drag({900, 10}, {900, 10 + pixels}, 0);
        EXPECT_NEAR(Pitch(), -player._yLookMaxAngle, 0.1f) << pixels;
    }
}

TEST_F(PlayerTest, TheSecondStickLooksAtTheSetSensitivity) {
    PlayerInputSystem::Instance().ChangeControllerType(false);
    PlayerInputSystem::Instance().ChangeRotationSensitivity(0.5f);
    const float yaw = body.Euler().y;
    // With this controller type the left stick turns the view: pushed fully for one second at a
    // sensitivity of 0.5, it makes 60 degrees.
    session.Send(StickEvent{Stick::Left, 1, 0});
    session.Wait(1);
    EXPECT_NEAR(DeltaAngle(yaw, body.Euler().y), 60, 0.1f);

    session.Send(StickEvent{Stick::Left, 0, 0});
    // The target is 4 units higher than the start, yet the body's forward stays level, as the body
    // takes only the yaw.
    robot.LookAt(start + Vec3(-10, 4, 0));
    EXPECT_THAT(body.Forward(), IsNear(-kRight, 0.01f));
}

TEST_F(PlayerTest, ARequiredPointKeepsThePlayerWithinItsCircle) {
    SceneObject& point = Scene::Get().Add("point");
    // The point hangs 10 above the start, far more than the radius of 2, so the player could not
    // move as expected unless height were left out of the distance.
    point.SetPosition(start + kUp * 10.0f);
    player.SetRequiredPointDistance(point, 2);
    HoldKey(Key::W, 1);
    EXPECT_THAT(glm::distance(body.Position(), start), testing::AllOf(testing::Gt(1.9f), testing::Lt(2.0f)));

    player.ClearRequiredPoint();
    HoldKey(Key::W, 0.25);
    EXPECT_GT(glm::distance(body.Position(), start), 2.5f);
}

TEST_F(PlayerTest, AScriptedMoveTakesTheLongerOfItsWalkAndItsTurn) {
    struct Case {
        float distance;
        float turn;
        double seconds;
    };
    SceneObject& spot = Scene::Get().Add("spot");
    // A walk of 6 takes 2 seconds and a half turn takes 1. In the last case the walk of 0.3 would
    // need 0.1 and the quarter turn 0.5, so the turn decides.
    for (const Case& each : {Case{6, 0, 2}, Case{0, 180, 1}, Case{0.3f, 90, 0.5}}) {
        robot.Drag({900, 300}, {900, 400}, 0.1);
        spot.SetPose(body.Position() + kRight * each.distance, body.Rotation() * AngleAxis(each.turn, kUp));
        player.MoveTo(spot);
        session.Wait(each.seconds - 0.1);
        // The drag above tilted the view. A tenth of a second before the end some tilt must be
        // left, which shows the move still running; 0.02 seconds after the end it must be gone.
        EXPECT_GT(std::abs(Pitch()), 0.01f);
        session.Wait(0.12);
        EXPECT_THAT(body.Position(), IsNear(spot.Position()));
        EXPECT_THAT(player.CameraTransform->Forward(), IsNear(spot.Forward(), 1e-5f));
    }
}

TEST_F(PlayerTest, AThrowSwitchesTheColliderOffForASecondYetWallsStillHold) {
    robot.WalkTo(Robot::Place("wall_base").Position() - kForward);
    player.HandleThrow();
    // The target lies far behind the wall, so the player presses on while the collider is off.
    // These 0.8 seconds and the 0.2 below make up the full second.
    robot.PushTowards(kForward * 100.0f, 0.8);
    EXPECT_FALSE(player._controller->IsEnabled());
    EXPECT_LT(body.Position().z, Robot::Place("wall_base").Position().z);
    session.Wait(0.2);
    EXPECT_TRUE(player._controller->IsEnabled());
}

}  // namespace
}  // namespace tallowin
