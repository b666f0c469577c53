/*
 * Listens to raw finger events while enabled. The first finger that presses inside the allowed
 * area is adopted, and until it lifts, its moves are scaled and sent on while other fingers are
 * ignored. The value sent stands for movement, not position, so it goes back to zero when the
 * finger rests or leaves.
 */
#include "game/player/on_screen_drag_area.h"

#include "engine/scene/time.h"

namespace tallowin {

void OnScreenDragArea::OnEnabled() {
    OnScreenControl::OnEnabled();
    Input& input = Input::Get();
    input.FingerDown.Subscribe(*this, &OnScreenDragArea::OnFingerDown);
    input.FingerMove.Subscribe(*this, &OnScreenDragArea::OnFingerMove);
    input.FingerUp.Subscribe(*this, &OnScreenDragArea::OnFingerUp);
}

void OnScreenDragArea::OnDisabled() {
    Input& input = Input::Get();
    input.FingerDown.Unsubscribe(*this);
    input.FingerMove.Unsubscribe(*this);
    input.FingerUp.Unsubscribe(*this);
    // It will not hear this finger leave.
    currentFinger.reset();
    OnScreenControl::OnDisabled();
}

// A finger that rests sends no events, so its last step has to be taken back.
void OnScreenDragArea::FrameTick() {
    if (!currentFinger || !resetInputNextFrame || inputReceivedAtFrame == Time::Frame()) return;
    resetInputNextFrame = false;
    SendValue({});
}

void OnScreenDragArea::OnFingerDown(const FingerChange& change) {
    if (currentFinger) return;
    if (!OnScreenAllowedAreaUtility::IsScreenPointInAllowedArea(startDragAllowedArea, change.position)) return;
    currentFinger = change.finger;
    lastScreenPosition = change.position;
}

void OnScreenDragArea::OnFingerMove(const FingerChange& change) {
    // With no finger adopted the optional is empty and equals no id, so such moves are dropped
    // here too.
    if (currentFinger != change.finger) return;
    // The first move of a new frame starts the sum afresh: steps of 3 and 4 within one frame send
    // 3 and then 7.
    if (inputReceivedAtFrame != Time::Frame()) inputValue = {};
    inputValue += (change.position - lastScreenPosition) * inputScale;
    SendValue(inputValue);
    inputReceivedAtFrame = Time::Frame();
    resetInputNextFrame = true;
    lastScreenPosition = change.position;
}

void OnScreenDragArea::OnFingerUp(const FingerChange& change) {
    if (currentFinger != change.finger) return;
    currentFinger.reset();
    SendValue({});
}

}  // namespace tallowin
