// What any component implements to hear the pointer. Its object's widget then catches presses, and it also hears of
// those on the widgets below that have no handler of their own.
#pragma once

#include "engine/scene/math.h"
#include "platform/host_event.h"

namespace tallowin {

// In screen pixels.
struct PointerEvent {
    FingerId finger = kMouseFinger;
    Vec2 position;
    Vec2 pressPosition;
    // Since the last drag event; in the first one, since the press.
    Vec2 delta;
    // The gesture was taken away, not finished: the finger was lost, the widget went, or another object took the drag.
    bool cancelled = false;
};

// Every down is followed by an up and every drag taken by its end, for as long as the component exists.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After the up, when the finger left the screen over the widget and nobody took a drag.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // True takes the drag; false offers it to the handlers further up.
    virtual bool OnBeginDrag(const PointerEvent& /*event*/) { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    // Positive is away from the user. True takes it.
    virtual bool OnWheel(float /*notches*/) { return false; }
    // While true, presses on the widgets below come here instead.
    virtual bool InterceptsPresses() const { return false; }

protected:
    virtual ~PointerHandler() = default;
};

}  // namespace tallowin
