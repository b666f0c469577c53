// Follows one finger, whatever widgets lie under it, and sends each of its steps to a control path.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"
#include "engine/input/on_screen_control.h"
#include "game/player/on_screen_allowed_area.h"

namespace tallowin {

class OnScreenDragArea : public OnScreenControl {
public:
    OnScreenAllowedArea startDragAllowedArea = OnScreenAllowedArea::WholeScreen;
    Vec2 inputScale{1, 1};

    void OnEnabled() override;
    void OnDisabled() override;
    void FrameTick() override;

private:
    void OnFingerDown(const FingerChange& change);
    void OnFingerMove(const FingerChange& change);
    void OnFingerUp(const FingerChange& change);

    std::optional<FingerId> currentFinger;
    // The steps of this frame added up: a fast mouse makes many.
    Vec2 inputValue;
    Vec2 lastScreenPosition;
    bool resetInputNextFrame = false;
    std::int64_t inputReceivedAtFrame = 0;
};

}  // namespace tallowin
