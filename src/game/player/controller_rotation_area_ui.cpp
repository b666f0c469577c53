#include "game/player/controller_rotation_area_ui.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"

namespace tallowin {
namespace {

Vec2 StepThisFrame(FingerId finger) {
    Vec2 step{};
    for (const FingerChange& change : Input::Get().FingerChanges()) {
        if (change.finger == finger) step += change.delta;
    }
    return step;
}

}  // namespace

void ControllerRotationAreaUI::OnFirstFrame() {
    MeasureScreen();
    // A window, unlike a phone, can change its size.
    Screen::Get().Resized.Subscribe(*this, &ControllerRotationAreaUI::MeasureScreen);
}

// One step a frame, since the look smooths its steps instead of adding them up, and a fast mouse reports many. The
// event's own delta would also begin with all the way from the press, which makes a careful drag start with a jerk.
void ControllerRotationAreaUI::OnDrag(const PointerEvent& event) {
    if (std::exchange(lastStepFrames[event.finger], Time::Frame()) == Time::Frame()) return;
    e_OnPlayerRotationControllerDrag.Raise(StepThisFrame(event.finger) * scaleFactor / RectHeight);
}

void ControllerRotationAreaUI::MeasureScreen() {
    RectHeight = Screen::Height() > 0 ? static_cast<float>(Screen::Height()) : kFallbackHeight;
}

}  // namespace tallowin
