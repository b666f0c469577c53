// The catch area of a floating stick: a drag anywhere in it brings the stick to the finger and works it from there.
#pragma once

#include "engine/ui/on_screen_stick.h"

namespace tallowin {

class JoystickControllerUI : public Component, public PointerHandler {
public:
    // The stick's base, whose first child is the on-screen stick.
    Ref<Widget> mainJoystickObject;

    // Decides whether a new drag may begin; a running one goes on.
    void HandleInput(bool flag) { isInputEnabled = flag; }

    void OnFirstFrame() override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { OnScreen().OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override;

private:
    OnScreenStick& OnScreen() const;
    void SetDragging(bool flag);

    Ref<Widget> parentRectTransform;
    Vec3 controllerBasePos;
    bool isDragging = false;
    bool isInputEnabled = true;
};

}  // namespace tallowin
