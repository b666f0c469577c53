/*
 * Runs tweens, sequences and paths on a scene object and checks where it stands at chosen moments.
 * Each test starts a motion, moves time on with RunFor and then reads the transform, so the
 * expected values follow from elapsed time, easing and loop type. Callbacks write to locals of the
 * test, which show what ran and in which order.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace tallowin {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    SceneObject& object = NewObject();
};

TEST_F(TweenTest, EasesOutFromWhereTheObjectIsAfterTheDelay) {
    int completed = 0;
    Tween::Move(object, {5, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    RunFor(0.25);
    object.SetPosition({1, 0, 0});
    // One second has passed, half of it delay, so the tween is halfway. From x = 1 the default
    // ease has covered 0.75 of the 4 units, giving 4; a start read before the delay would give
    // 3.75.
    RunFor(0.75);
    EXPECT_THAT(object.Position(), IsNear(Vec3(4, 0, 0)));
    EXPECT_TRUE(Tween::IsTweening(object));
    RunFor(0.5);
    EXPECT_EQ(object.Position(), Vec3(5, 0, 0));
    EXPECT_FALSE(Tween::IsTweening(object));
    RunFor(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, YoyoPausesAndIsKilledWithoutCompleting) {
    const Tween tween = Tween::Move(object, kUp, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    tween.OnComplete([] { ADD_FAILURE(); });
    // One pass up and a quarter of the way back leaves y at 0.75. The paused second adds nothing,
    // and the next quarter brings it to 0.5, where the kill leaves it.
    RunFor(1.25);
    EXPECT_NEAR(object.Position().y, 0.75f, 1e-3f);
    tween.Pause();
    RunFor(1);
    tween.Resume();
    RunFor(0.25);
    Tween::KillAll(object);
    RunFor(1);
    EXPECT_NEAR(object.Position().y, 0.5f, 1e-3f);
}

TEST_F(TweenTest, RotationTakesTheShortWayAndAJumpArcs) {
    // From 350 to 30 the short way is 40 degrees, so halfway is 370, which reads as 10. Turning
    // back through 180 would read 190.
    object.SetEuler({0, 350, 0});
    Tween::Rotate(object, Vec3(0, 30, 0), 1).SetEase(Ease::Linear);
    Tween::Jump(object, {2, 0, 0}, 0.6f, 1, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(object.Euler().y, 10, 0.01f);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 0.6f, 0)));
}

TEST_F(TweenTest, OverlappingPunchesSwellAndLeaveTheScaleAsItWas) {
    Tween::PunchScale(object, Vec3(0.2f), 0.7f, 5);
    RunFor(0.2);
    EXPECT_GT(object.LocalScale().x, 1.15f);
    // This punch starts while the first still swells the scale. Taking that swollen value as the
    // one to return to would leave the object larger than 1.
    Tween::PunchScale(object, Vec3(0.2f), 0.7f, 5);
    RunFor(1);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(TweenTest, ASequenceAppendsJoinsInsertsAndScalesTime) {
    std::vector<std::string> order;
    Sequence sequence(object);
    sequence.Append(Tween::Move(object, {1, 0, 0}, 1).OnComplete([&] { order.push_back("moved"); }))
        .AppendInterval(1)
        .Append(Tween::Move(object, {1, 2, 0}, 1).SetEase(Ease::Linear))
        .Join(Tween::Scale(object, Vec3(3), 2).SetEase(Ease::Linear))
        .Insert(0, Tween::Rotate(object, Vec3(0, 90, 0), 0.5f).OnComplete([&] { order.push_back("turned"); }))
        .AppendCallback([&] { order.push_back("callback"); });
    sequence.SetTimeScale(2).OnComplete([&] { order.push_back("end"); });

    // At double speed this is 2.5 on the sequence's own clock. The second move runs from 2 to 3,
    // so y is half of 2; the joined scale runs from 2 to 4, so it is a quarter of the way from 1
    // to 3.
    RunFor(1.25);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 1, 0)));
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.5f)));
    RunFor(0.75);
    EXPECT_THAT(order, ElementsAre("turned", "moved", "callback", "end"));
}

TEST_F(TweenTest, ALoopingSequenceStartsOverAndRunsItsCallbacksEachTime) {
    int passes = 0;
    Sequence sequence(object);
    sequence.Append(Tween::Move(object, kUp, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++passes; }).SetLoops(3);
    // Halfway through the second pass y is 0.5 again, so the move restarts from its first position
    // and not from where the first pass ended.
    RunFor(1.5);
    EXPECT_NEAR(object.Position().y, 0.5f, 1e-3f);
    RunFor(3);
    EXPECT_EQ(passes, 3);
}

TEST_F(TweenTest, APathKeepsAnEvenPaceAndReportsEachWaypoint) {
    std::vector<int> reached;
    const PathOptions options{.mode = PathMode::Upright, .onWaypoint = [&](int index) { reached.push_back(index); }};
    Tween::Path(object, {{0, 0, 0}, {0, 0, 1}, {3, 0, 1}}, 1, options).SetEase(Ease::Linear);
    // The legs are 1 and 3 long, so half the time covers 2 of 4 units and ends 1 along the second
    // leg. Equal time for each leg would still be at the corner.
    RunFor(0.5);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 0, 1)));
    EXPECT_THAT(object.Forward(), IsNear(kRight));
    RunFor(0.5);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace tallowin
