// The base of touch controls that stand in for a gamepad stick: what one sends is read through that stick's path.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "platform/host_event.h"

namespace tallowin {

class OnScreenControl : public Component {
public:
    // A stick's path, read each time the control is enabled.
    std::string controlPath;

    // Holds until the next one, and is not clamped: a drag area sends pixels. Ignored while the control is disabled.
    void SendValue(Vec2 newValue);

    // A control that overrides these calls them too.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Input;

    Stick stick = Stick::Left;
    Vec2 value;
};

}  // namespace tallowin
