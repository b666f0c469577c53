/*
 * Lists a control with the shared Input while it is enabled, and clears its value on disabling so
 * that no push is left over.
 */
#include "engine/input/on_screen_control.h"

#include "engine/input/control_path.h"
#include "engine/input/input.h"

namespace tallowin {

void OnScreenControl::SendValue(Vec2 newValue) {
    if (IsLive()) value = newValue;
}

void OnScreenControl::OnEnabled() {
    stick = StickAt(controlPath);
    Input::Get().onScreenControls.push_back(this);
}

void OnScreenControl::OnDisabled() {
    value = {};
    std::erase(Input::Get().onScreenControls, this);
}

}  // namespace tallowin
