#include "game/player/controller_rotation_area_ui.h"

#include "engine/scene/screen.h"

namespace tallowin {

void ControllerRotationAreaUI::OnFirstFrame() {
    MeasureScreen();
    // A window, unlike a phone, can change its size.
    Screen::Get().Resized.Subscribe(*this, &ControllerRotationAreaUI::MeasureScreen);
}

void ControllerRotationAreaUI::OnDrag(const PointerEvent& event) {
    e_OnPlayerRotationControllerDrag.Raise(event.delta * scaleFactor / RectHeight);
}

void ControllerRotationAreaUI::MeasureScreen() {
    RectHeight = Screen::Height() > 0 ? static_cast<float>(Screen::Height()) : kFallbackHeight;
}

}  // namespace tallowin
