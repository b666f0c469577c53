/*
 * A drag shifts the stick's base so that its centre lies under the press, hands the moves that
 * follow to the on-screen stick, and at its end puts the base back. While one drag runs, a second
 * is refused.
 */
#include "game/player/joystick_controller_ui.h"

namespace tallowin {
namespace {

constexpr float kDraggedAlpha = 0.4f;

}  // namespace

void JoystickControllerUI::OnFirstFrame() {
    controllerBasePos = mainJoystickObject->Object().LocalPosition();
    parentRectTransform = mainJoystickObject->ParentWidget();
}

bool JoystickControllerUI::OnBeginDrag(const PointerEvent& event) {
    if (!isInputEnabled || isDragging || !parentRectTransform) return false;
    const Vec2 rest = parentRectTransform->ToLocal(mainJoystickObject->ScreenRect().Centre());
    const Vec2 press = parentRectTransform->ToLocal(event.pressPosition);
    // Both points are in the parent's space, so their difference is the shift: a rest at (100,
    // 100) and a press at (130, 90) move the base by (30, -10).
    mainJoystickObject->Object().SetLocalPosition(controllerBasePos + Vec3(press - rest, 0));
    SetDragging(true);
    return true;
}

void JoystickControllerUI::OnEndDrag(const PointerEvent& event) {
    OnScreen().OnPointerUp(event);
    mainJoystickObject->Object().SetLocalPosition(controllerBasePos);
    SetDragging(false);
}

OnScreenStick& JoystickControllerUI::OnScreen() const {
    return mainJoystickObject->Object().Children().front()->Get<OnScreenStick>();
}

void JoystickControllerUI::SetDragging(bool flag) {
    isDragging = flag;
    mainJoystickObject->interactable = flag;
    mainJoystickObject->alpha = flag ? kDraggedAlpha : 1;
}

}  // namespace tallowin
