// A knob that a finger pushes about, read as a gamepad stick. It measures from where the press began, so it works the
// same for a drag that another widget forwards to it.
#pragma once

#include <optional>

#include "engine/input/on_screen_control.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer_handler.h"

namespace tallowin {

class OnScreenStick final : public Element<OnScreenStick, OnScreenControl>, public PointerHandler {
public:
    // How far the knob goes, in units, for a full deflection.
    float movementRange = 50;

    void OnEnabled() override;
    void OnDisabled() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override { return finger == event.finger; }
    void OnDrag(const PointerEvent& event) override;

private:
    void Deflect(Vec2 deflection);

    std::optional<FingerId> finger;
};

}  // namespace tallowin
