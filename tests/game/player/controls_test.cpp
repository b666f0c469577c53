/*
 * Feeds finger events to the on-screen controls and reads the movement and rotation that come out
 * of the input system. It covers the layout with two sticks, the one with a stick and a drag area,
 * and a drag area alone that writes to a stick. Points are in pixels with y growing upwards, and
 * the last argument of a drag names its finger.
 */
#include "engine/input/control_path.h"
#include "game/core/layers.h"
#include "game/player/controls_prefab.h"
#include "game/player/on_screen_drag_area.h"
#include "game/player/player_input_system.h"
#include "support/ui_test.h"

namespace tallowin {
namespace {

class ControlsTest : public UiTest {
protected:
    ControlsTest() {
        view.ShowInstantly();
        Step();
    }

    // Members are initialised in this order and before the constructor's body, so the input system
    // exists by the time the controls are built.
    PlayerInputSystem& input = NewObject().Add<PlayerInputSystem>();
    View& view = BuildControls(canvas);
};

TEST_F(ControlsTest, TwoSticksFloatToTheirFingersAndGoHome) {
    Widget& base = Widget::Of(canvas.Child("move_area").Child("base"));
    const Vec2 home = CentreOf(base);
    // These 35 pixels read as half a push, while the 300 of the other stick's drag are capped at a
    // full one.
    Drag({300, 350}, {300, 385}, 1, 1);
    Drag({1100, 150}, {800, 150}, 3, 2);
    // A second finger on a stick's area takes nothing from the first.
    Drag(home, home + Vec2(50, 0), 2, 3);
    Release(home, 3);
    EXPECT_THAT(input.GetPlayerMovementInput(), IsNear(Vec2(0, 0.5f)));
    EXPECT_THAT(input.GetPlayerRotationInput(), IsNear(Vec2(-1, 0)));
    EXPECT_THAT(CentreOf(base), IsNear(Vec2(300, 350)));
    EXPECT_FLOAT_EQ(base.alpha, 0.4f);

    Release({300, 385}, 1);
    EXPECT_EQ(input.GetPlayerMovementInput(), Vec2());
    EXPECT_THAT(CentreOf(base), IsNear(home));
    EXPECT_EQ(base.alpha, 1);

    // Finger 2 is still down on the second stick. Hiding the view must let go of it, or the player
    // would keep turning.
    view.Hide();
    Step();
    EXPECT_EQ(input.GetPlayerRotationInput(), Vec2());
}

TEST_F(ControlsTest, OneFingerWalksWhileAnotherDragsTheViewRound) {
    // A change of type under a finger must not leave the old stick pushed.
    Drag({100, 100}, {100, 300}, 2, 3);
    input.ChangeControllerType(true);
    Step();
    EXPECT_EQ(input.GetPlayerMovementInput(), Vec2());

    Drag({100, 100}, {300, 100}, 2, 1);
    Drag({1100, 150}, {1172, 150}, 1, 2);
    EXPECT_THAT(input.GetPlayerMovementInput(), IsNear(Vec2(1, 0)));
    // A tenth of the screen's height is 30; the input system scales it by 1.3 and goes halfway.
    EXPECT_THAT(input.GetPlayerRotationInput(), IsNear(Vec2(19.5f, 0)));

    const std::vector<Widget*> hits = Ui::Get().HitTest({100, 100});
    EXPECT_EQ(hits.size(), 2u);
    for (const Widget* hit : hits) EXPECT_EQ(hit->Object().GetLayer(), kSeeThroughUiLayer);
}

TEST_F(ControlsTest, ADragLooksEvenlyFromItsFirstStepHoweverOftenThePointerReports) {
    constexpr float kPixelsPerFrame = 4;
    // Four pixels a frame give 4 * 300 / 720 = 1.67, times 1.3 is 2.17, and half of that is 1.08.
    const Vec2 evenStep{kPixelsPerFrame * 300 / 720 * 1.3f / 2, 0};
    input.ChangeControllerType(true);
    for (const int reportsPerFrame : {1, 16}) {
        SCOPED_TRACE(reportsPerFrame);
        Vec2 at{900, 300};
        Press(at);
        // Frame 3 reads one even step, not three: the movement of the two frames held back is not
        // made up for later.
        for (int frame = 1; frame <= 6; ++frame) {
            for (int report = 0; report < reportsPerFrame; ++report) {
                // Sixteen reports of a quarter pixel add up to the same 4 pixels as one report.
                at.x += kPixelsPerFrame / static_cast<float>(reportsPerFrame);
                events.Push(FingerEvent{0, FingerPhase::Move, at.x, at.y});
            }
            Step();
            // For two frames it could still be a tap.
            EXPECT_THAT(input.GetPlayerRotationInput(), IsNear(frame <= 2 ? Vec2() : evenStep)) << frame;
        }
        Release(at);
    }
}

TEST_F(UiTest, ADragAreaSendsTheStepsOfOneFingerThatBeganOnItsSide) {
    auto& area = NewObject().Add<OnScreenDragArea>();
    area.controlPath = kLeftStickPath;
    area.startDragAllowedArea = OnScreenAllowedArea::RightSide;
    area.inputScale = {2, -1};
    const auto sent = [] { return Input::Get().ReadStick(Stick::Left); };

    // A drag from x = 640 sends nothing and one from 700 does, so the right side starts beyond
    // 640.
    Drag({640, 300}, {700, 300}, 1, 1);
    EXPECT_EQ(sent(), Vec2());
    Drag({700, 300}, {600, 320}, 2, 2);
    // The drag takes two steps of (-50, 10), and the last of them, scaled by {2, -1}, is read. It
    // ends at 600, since the side matters only where a drag begins.
    EXPECT_EQ(sent(), Vec2(-100, -10));
    Drag({900, 300}, {950, 300}, 1, 3);
    EXPECT_EQ(sent(), Vec2());
    // Two steps in one frame count together.
    events.Push(FingerEvent{2, FingerPhase::Move, 607, 320});
    MoveTo({610, 320}, 2);
    // From 600 over 607 to 610 makes 10, doubled to 20; the last step alone would give 6.
    EXPECT_EQ(sent(), Vec2(20, 0));
    Release({610, 320}, 2);
    EXPECT_EQ(sent(), Vec2());
}

}  // namespace
}  // namespace tallowin
