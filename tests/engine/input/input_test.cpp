/*
 * Checks how queued finger, key, stick and focus events become the pointer, the list of fingers
 * and the value of an action. Each test pushes events, runs frames with Step and then reads the
 * state from Input or from the bound action. Several events pushed before one Step reach the same
 * frame, which is how the tests make presses shorter than a frame. On-screen controls skip the
 * queue and send their values directly.
 */
#include "engine/input/input.h"

#include "engine/input/control_path.h"
#include "engine/input/input_action.h"
#include "engine/input/on_screen_control.h"
#include "platform/fatal_error.h"
#include "support/engine_test.h"

namespace tallowin {
namespace {

using enum FingerPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputTest() {
        move.AddBinding(kRightStickPath);
        // The order is up, down, left, right: W alone reads as (0, 1), and A pulls x below zero.
        move.AddComposite({"<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"});
        map.Enable();
    }

    void Touch(FingerId finger, FingerPhase phase, float x) { events.Push(FingerEvent{finger, phase, x, 0}); }

    // What code that polls the pointer sees over the next frames.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const PointerState& pointer = Input::Get().Pointer();
            // Flags come first and x last, so a fresh press at 1 reads "down held 1" and an idle
            // pointer just "501".
            seen.push_back(fmt::format("{}{}{}{}{}", pointer.down ? "down " : "", pointer.held ? "held " : "",
                                       pointer.up ? "up " : "", pointer.cancelled ? "cancelled " : "",
                                       pointer.position.x));
        }
        return seen;
    }

    static OnScreenControl& AddControl(const char* path) {
        auto& control = NewObject().Add<OnScreenControl>();
        control.controlPath = path;
        // Wakes the new control here, so that a test can send it a value before the next Step.
        Scene::Get().Wake();
        return control;
    }

    InputActionMap map{"Player"};
    // Refers into map, so it has to be declared after it.
    InputAction& move = map.AddAction("Move");
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeenWhereTheyLanded) {
    Touch(kMouseFinger, Down, 1);
    Touch(kMouseFinger, Move, 2);
    Touch(kMouseFinger, Up, 2);
    Touch(kMouseFinger, Down, 3);
    Touch(kMouseFinger, Move, 4);
    // Five events queued at once spread over four frames. A press is shown where it landed, so the
    // move to 2 appears only with the release one frame later.
    EXPECT_THAT(Watch(4), ElementsAre("down held 1", "up 2", "down held 3", "held 4"));
}

TEST_F(InputTest, AThumbOnTheStickNeitherBlocksNorDisturbsATap) {
    const Lifetime listener;
    std::vector<float> thumbMoves;
    Input::Get().FingerMove.Subscribe(listener, [&](const FingerChange& each) { thumbMoves.push_back(each.delta.x); });

    Touch(1, Down, 10);
    Step();
    // The newer finger takes the pointer over while the first stays down. After its release the
    // pointer rests at 501 and does not go back to the thumb.
    Touch(2, Down, 500);
    Touch(1, Move, 15);
    EXPECT_THAT(Watch(2), ElementsAre("down held 500", "held 500"));
    Touch(2, Up, 501);
    Touch(1, Move, 12);
    EXPECT_THAT(Watch(2), ElementsAre("up 501", "501"));
    Touch(1, Up, 12);
    EXPECT_THAT(Watch(1), ElementsAre("501"));
    // 15 - 10 and 12 - 15. The other finger's release one unit further on is not reported as a
    // move.
    EXPECT_THAT(thumbMoves, ElementsAre(5, -3));
    EXPECT_TRUE(Input::Get().Fingers().empty());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Touch(1, Down, 10);
    Touch(2, Down, 20);
    events.Push(KeyEvent{Key::W, true});
    events.Push(StickEvent{Stick::Right, 1, 0});
    AddControl(kRightStickPath).SendValue({0, 1});
    Step(2);

    events.Push(FocusEvent{false});
    // A touch that begins out of focus must leave no trace, so only two cancelled changes are
    // expected below.
    Touch(3, Down, 30);
    Step();
    events.Push(FocusEvent{true});
    // Finger 2 was let go with the focus. Its late move is ignored, and the pointer reports 20,
    // not 25.
    Touch(2, Move, 25);
    EXPECT_THAT(Watch(1), ElementsAre("up cancelled 20"));
    const auto cancelled = testing::Field(&FingerChange::phase, Cancel);
    EXPECT_THAT(Input::Get().FingerChanges(), ElementsAre(cancelled, cancelled));
    EXPECT_TRUE(Input::Get().Fingers().empty());
    EXPECT_EQ(move.ReadValue(), Vec2());
}

TEST_F(InputTest, KeysMakeAUnitPushAndABriefOneLastsAFrame) {
    events.Push(KeyEvent{Key::W, true});
    events.Push(KeyEvent{Key::A, true});
    events.Push(KeyEvent{Key::A, false});
    Step();
    // A was released within the frame but still counts for it: (-1, 1) scaled to length 1. In the
    // next frame W is left alone.
    EXPECT_THAT(move.ReadValue(), IsNear(Vec2(-0.7071f, 0.7071f)));
    Step();
    EXPECT_EQ(move.ReadValue(), Vec2(0, 1));
    EXPECT_FALSE(Input::Get().KeyPressed(Key::W));

    map.Disable();
    EXPECT_EQ(move.ReadValue(), Vec2());
    map.Enable();
    // W is still down, so S cancels it to zero. Had disabling the map forgotten W, this would read
    // (0, -1).
    events.Push(KeyEvent{Key::S, true});
    Step();
    EXPECT_EQ(move.ReadValue(), Vec2());
    EXPECT_THROW(move.AddBinding("<Gamepad>/middleStick"), FatalError);
}

TEST_F(InputTest, TheStrongestOfGamepadAndOnScreenControlsWins) {
    OnScreenControl& weak = AddControl(kRightStickPath);
    OnScreenControl& strong = AddControl(kRightStickPath);
    // Larger than the rest, but on a path that Move is not bound to.
    AddControl(kLeftStickPath).SendValue({99, 0});
    events.Push(StickEvent{Stick::Right, 0.5f, 0});
    strong.SendValue({0, -30});
    weak.SendValue({0.25f, 0});
    Step();
    // The longest value wins as it was sent, without being cut to length 1.
    EXPECT_EQ(move.ReadValue(), Vec2(0, -30));

    // Disabling drops the held value at once, and what is sent meanwhile is lost. The stick's 0.5
    // then beats the weak control's 0.25.
    strong.SetEnabled(false);
    strong.SendValue({0, 5});
    strong.SetEnabled(true);
    EXPECT_EQ(move.ReadValue(), Vec2(0.5f, 0));

    events.Push(StickEvent{Stick::Right, 0, 0});
    strong.Object().Destroy();
    Step();
    EXPECT_EQ(move.ReadValue(), Vec2(0.25f, 0));
}

}  // namespace
}  // namespace tallowin
