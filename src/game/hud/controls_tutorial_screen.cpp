/*
 * Runs a two-step lesson as a small state machine: NONE waits for a look, DRAG keeps the first
 * panel up for infoTime, MOVE waits for walking input, and DONE leaves the rest to a coroutine.
 * Look input comes by two routes, the rotation area's drag event and the polled Rotate stick, and
 * both end in OnDragged. The builder puts both lessons in one view and hands their objects to the
 * screen, which has to happen before Show, since that switches them on and off.
 */
#include "game/hud/controls_tutorial_screen.h"

#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/core/sound_engine.h"
#include "game/hud/hud_parts.h"
#include "game/player/controller_rotation_area_ui.h"
#include "game/player/player_input_system.h"

namespace tallowin {
namespace {

constexpr float kPlateMaxWidth = 620;
const Vec2 kPlateOffset{0, -140};

constexpr float kHandSize = 84;
constexpr float kStrokeTime = 0.9f;
constexpr float kArrowSize = 36;
const Vec2 kSwipePlace{0.68f, 0.42f};
const Vec2 kSwipeSize{300, 60};
const Vec2 kSwipeStroke{160, 0};
// From a picture of a pointing hand to its fingertip.
const Vec2 kFingertip{0.38f, 0.9f};
// The walking stick at rest, from the window's corner.
const Vec2 kStickCentre{143, 143};
const Vec2 kStickStroke{0, 70};

Widget& AddLesson(UiParent view, std::string name, std::string titleKey, std::string textKey) {
    Widget& lesson = AddWidget(view, std::move(name)).CoverWindow();
    Panel& plate = AddHudPlate(lesson).Column().Padding(Theme::kCardPadding, Theme::kGap);
    plate.MaxWidth(kPlateMaxWidth).Anchor(kTopCentre, kPlateOffset);
    AddTitle(plate, std::move(titleKey)).Tint(Theme::kGreen).OneLine();
    AddBody(plate, std::move(textKey)).AlignText(TextAlign::Centre);
    return lesson;
}

// It strokes to and fro while the view is shown.
void AddHand(View& view, UiParent parent, Vec2 anchor, Vec2 start, Vec2 stroke) {
    Label& hand = AddEmoji(parent, "👆", kHandSize).Anchor(anchor, start, kFingertip);
    view.ShowStarted.Subscribe(hand, [&hand, stroke] {
        const Tween motion = Tween::LocalMove(hand, Vec3(stroke, 0), kStrokeTime);
        motion.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    });
    // The yoyo never ends by itself. Without this, the next ShowStarted would put a second one on
    // the same hand.
    view.Hidden.Subscribe(hand, [&hand] { Tween::KillAll(hand); });
}

SceneObject& AddDragLesson(View& view) {
    Widget& lesson = AddLesson(view, "drag_lesson", "CONTROLS_LOOK_TITLE", "CONTROLS_LOOK_TEXT");
    Panel& track = AddShadePlate(lesson, "swipe").Size(kSwipeSize.x, kSwipeSize.y).Anchor(kSwipePlace, {}, kCentre);
    track.Padding(Theme::kGap, 0).radius = Theme::kRound;
    AddIcon(track, Icon::ArrowLeft, Theme::kCream, kArrowSize).Anchor(kCentreLeft);
    AddIcon(track, Icon::ArrowRight, Theme::kCream, kArrowSize).Anchor(kCentreRight);
    // Starts half a stroke left of the track's centre, at x = -80, so that the stroke of 160 is
    // centred on it.
    AddHand(view, track, kCentre, kSwipeStroke * -0.5f, kSwipeStroke);
    return lesson.Object();
}

SceneObject& AddMoveLesson(View& view) {
    Widget& lesson = AddLesson(view, "move_lesson", "CONTROLS_MOVE_TITLE", "CONTROLS_MOVE_TEXT");
    AddHand(view, lesson, kBottomLeft, kStickCentre, kStickStroke);
    return lesson.Object();
}

}  // namespace

void ControlsTutorialScreen::Show() {
    BaseUIScreen::Show();
    DragScreen->SetActive(true);
    MoveScreen->SetActive(false);
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Subscribe(*this, &ControlsTutorialScreen::OnDragged);
}

void ControlsTutorialScreen::FrameTick() {
    // Without this, stick input while the screen is hidden would already start the lesson.
    if (!IsVisible()) return;
    const PlayerInputSystem& input = PlayerInputSystem::Instance();
    if (state == ControlsTutorialState::NONE) {
        // A player who has chosen two sticks has no look area to drag.
        const Vec2 stick = input.Inputs.Rotate.ReadValue();
        if (stick != Vec2{}) OnDragged(stick);
    } else if (state == ControlsTutorialState::DRAG) {
        // With infoTime at 1, a first drag at 10.0 s swaps the panels on the first tick after 11.0
        // s.
        if (Time::Now() - startTime > infoTime) AskToMove();
    } else if (state == ControlsTutorialState::MOVE && input.GetPlayerMovementInput() != Vec2{}) {
        // Set before the routine starts, or the next tick would start a second Finish while the
        // first still waits.
        state = ControlsTutorialState::DONE;
        StartRoutine(Finish());
    }
}

void ControlsTutorialScreen::OnDragged(Vec2 /*delta*/) {
    // Only the first look counts. Drag events keep coming until AskToMove unsubscribes, and each
    // would otherwise restart the timer and hold the panel up for as long as the player looks
    // around.
    if (state != ControlsTutorialState::NONE) return;
    state = ControlsTutorialState::DRAG;
    startTime = Time::Now();
}

void ControlsTutorialScreen::AskToMove() {
    state = ControlsTutorialState::MOVE;
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Unsubscribe(*this);
    SoundEngine::Instance().PlayUIClip(UIClipType::NOTIFICATION);
    DragScreen->SetActive(false);
    MoveScreen->SetActive(true);
}

// Leaves the move panel up for infoTime while the player walks, then hides this screen before
// asking for the next tutorial.
Routine ControlsTutorialScreen::Finish() {
    co_await Seconds(infoTime);
    Hide();
    GameManager::Instance().ShowTutorial();
}

ControlsTutorialScreen& BuildControlsTutorialScreen(UiParent layer) {
    View& view = AddView(layer, "controls_tutorial");
    auto& screen = view.Object().Add<ControlsTutorialScreen>();
    screen.DragScreen = AddDragLesson(view);
    screen.MoveScreen = AddMoveLesson(view);
    return screen;
}

}  // namespace tallowin
