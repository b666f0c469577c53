// Tells whether a finger is on its widget.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace tallowin {

class TouchButtonUI : public Component, public PointerHandler {
public:
    bool IsTouched = false;

    void OnPointerDown(const PointerEvent& /*event*/) override { IsTouched = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { IsTouched = false; }
};

}  // namespace tallowin
