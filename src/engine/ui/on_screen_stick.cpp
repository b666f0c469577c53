#include "engine/ui/on_screen_stick.h"

#include "engine/ui/canvas.h"

namespace tallowin {

// The widget's hooks do not call on to the control's, and both are wanted.
void OnScreenStick::OnEnabled() {
    Element::OnEnabled();
    OnScreenControl::OnEnabled();  // NOLINT(bugprone-parent-virtual-call)
}

void OnScreenStick::OnDisabled() {
    finger.reset();
    Deflect({});
    OnScreenControl::OnDisabled();  // NOLINT(bugprone-parent-virtual-call)
    Element::OnDisabled();
}

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
    if (!finger) finger = event.finger;
}

void OnScreenStick::OnPointerUp(const PointerEvent& event) {
    if (finger != event.finger) return;
    finger.reset();
    Deflect({});
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    // A forwarded drag comes without its press.
    OnPointerDown(event);
    if (finger != event.finger) return;
    const Vec2 push = (event.position - event.pressPosition) / (Canvas::PixelsPerUnit() * movementRange);
    Deflect(push / std::max(glm::length(push), 1.0f));
}

void OnScreenStick::Deflect(Vec2 deflection) {
    Object().SetLocalPosition(Vec3(deflection * movementRange, 0));
    SendValue(deflection);
}

}  // namespace tallowin
