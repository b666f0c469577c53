/*
 * Gathers host events through Handle and turns them into the state of one frame in BeginFrame.
 * Fingers, wheels and key presses wait in queues, while sticks and held keys change at once. Each
 * finger event passes through Apply, which keeps the list of fingers, and then UpdatePointer.
 * Listeners are told only after the whole batch is applied, so they already see the frame's final
 * state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/input/on_screen_control.h"

namespace tallowin {
namespace {

bool EndsTouch(FingerPhase phase) {
    return phase == FingerPhase::Up || phase == FingerPhase::Cancel;
}

}  // namespace

Vec2 Input::ReadStick(Stick stick) const {
    Vec2 strongest = gamepadSticks[Index(stick)];
    for (const OnScreenControl* control : onScreenControls) {
        if (control->stick == stick) strongest = Stronger(strongest, control->value);
    }
    return strongest;
}

void Input::Handle(const HostEvent& event) {
    if (const auto* finger = std::get_if<FingerEvent>(&event)) {
        waitingFingers.push_back(*finger);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        waitingWheels.push_back(*wheel);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        const std::size_t index = Index(key->key);
        // A repeated down event for a held key is no new press. The press stays noted even if the
        // key is up again before the frame begins.
        if (key->down && !keysDown[index]) waitingPresses.set(index);
        keysDown[index] = key->down;
    } else if (const auto* stick = std::get_if<StickEvent>(&event)) {
        gamepadSticks[Index(stick->stick)] = {stick->x, stick->y};
    }
}

void Input::ReleaseAll() {
    // A finger whose press was still waiting is forgotten without a word. Those already announced
    // get a Cancel, which the next BeginFrame applies.
    waitingFingers.clear();
    for (const Finger& finger : fingers) {
        waitingFingers.push_back({finger.id, FingerPhase::Cancel, finger.position.x, finger.position.y});
    }
    waitingWheels.clear();
    waitingPresses.reset();
    keysDown.reset();
    keysPressed.reset();
    gamepadSticks = {};
    for (OnScreenControl* control : onScreenControls) control->value = {};
}

void Input::BeginFrame() {
    wheels = std::exchange(waitingWheels, {});
    keysPressed = std::exchange(waitingPresses, {});

    fingerChanges.clear();
    pointer.down = pointer.up = pointer.cancelled = false;
    // UpdatePointer ignores moves in the `down` frame, so the position catches up here. A finger
    // that lands at 100 and slides to 130 within one frame reads 100 now and 130 in the next.
    if (const auto finger = std::ranges::find(fingers, pointer.finger, &Finger::id); finger != fingers.end()) {
        pointer.position = finger->position;
    }
    while (!waitingFingers.empty()) {
        // For a tap that began and ended between two frames, the Down is applied now, and the Up
        // stays queued for the next frame with all that came after it.
        if ((pointer.down || pointer.up) && PressesOrReleasesPointer(waitingFingers.front())) break;
        Apply(waitingFingers.front());
        waitingFingers.pop_front();
    }
    for (const FingerChange& change : fingerChanges) Announce(change);
}

bool Input::PressesOrReleasesPointer(const FingerEvent& event) const {
    // Any finger's press counts, as the newest finger takes over the pointer. A release counts
    // only for the finger that holds it.
    if (event.phase == FingerPhase::Down) return true;
    return EndsTouch(event.phase) && pointer.held && event.finger == pointer.finger;
}

void Input::Apply(const FingerEvent& event) {
    FingerChange change{event.finger, event.phase, {event.x, event.y}};
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
    if (finger == fingers.end()) {
        // The rest of a touch that was cancelled, or that began out of focus.
        if (event.phase != FingerPhase::Down) return;
        fingers.push_back({event.finger, change.position, change.position});
    } else {
        if (event.phase == FingerPhase::Down) change.phase = FingerPhase::Move;
        // Stores the new position and subtracts the old one: from 10 to 25 gives 15.
        change.delta = change.position - std::exchange(finger->position, change.position);
        if (EndsTouch(event.phase)) fingers.erase(finger);
    }
    fingerChanges.push_back(change);
    UpdatePointer(change);
}

void Input::UpdatePointer(const FingerChange& change) {
    if (change.phase == FingerPhase::Down) {
        // Replaces the whole state, which also clears `up` and `cancelled`. A finger that held the
        // pointer until now loses it without an `up`.
        pointer = {.down = true, .held = true, .position = change.position, .finger = change.finger};
        return;
    }
    // A release never meets `down` here, because BeginFrame has held it back.
    if (change.finger != pointer.finger || pointer.down) return;
    pointer.position = change.position;
    pointer.up = EndsTouch(change.phase);
    pointer.held = !pointer.up;
    pointer.cancelled = change.phase == FingerPhase::Cancel;
}

void Input::Announce(const FingerChange& change) const {
    switch (change.phase) {
        case FingerPhase::Down: return FingerDown.Raise(change);
        case FingerPhase::Move: return FingerMove.Raise(change);
        case FingerPhase::Up:
        case FingerPhase::Cancel: return FingerUp.Raise(change);
    }
}

}  // namespace tallowin
