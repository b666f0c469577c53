// The state of the fingers, keys and sticks during this frame, made from the host's events.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/math.h"
#include "platform/host_event.h"
#include "platform/service.h"

namespace tallowin {

class OnScreenControl;

// A finger on the screen, or the mouse while its button is down.
struct Finger {
    FingerId id = kMouseFinger;
    Vec2 position;
    Vec2 startPosition;
};

struct FingerChange {
    FingerId finger = kMouseFinger;
    FingerPhase phase = FingerPhase::Down;
    Vec2 position;
    // Since this finger's previous change.
    Vec2 delta;
};

// The primary pointer is the finger that went down most recently, so a thumb resting on the stick never blocks a tap.
// It is never both `down` and `up` in one frame.
struct PointerState {
    // Went down this frame.
    bool down = false;
    // From the `down` frame until just before the `up` frame.
    bool held = false;
    // Left the screen this frame.
    bool up = false;
    // With `up`: the finger was taken away by a loss of focus, so this is no tap.
    bool cancelled = false;
    // In the `down` frame, where it landed; once it is up, where it left.
    Vec2 position;
    FingerId finger = kMouseFinger;
};

class Input : public Service<Input> {
public:
    const PointerState& Pointer() const { return pointer; }
    // In the order they went down.
    const std::vector<Finger>& Fingers() const { return fingers; }
    // This frame's, oldest first. The pointer goes down or up only once a frame; a second press or release, and all
    // that follows it, waits for the next frame, so that code which polls misses nothing.
    const std::vector<FingerChange>& FingerChanges() const { return fingerChanges; }
    const std::vector<WheelEvent>& Wheels() const { return wheels; }

    // A key struck and released between two frames still counts as held for one.
    bool KeyHeld(Key key) const { return keysDown[Index(key)] || KeyPressed(key); }
    bool KeyPressed(Key key) const { return keysPressed[Index(key)]; }

    // The strongest of the gamepad's stick and the on-screen controls that write into it.
    Vec2 ReadStick(Stick stick) const;

    // Raised at the start of the frame, in the order of FingerChanges. FingerUp also tells of a cancelled finger.
    Event<const FingerChange&> FingerDown;
    Event<const FingerChange&> FingerMove;
    Event<const FingerChange&> FingerUp;

    // The rest is for the frame loop.
    void Handle(const HostEvent& event);
    // Cancels every finger and lets go of the keys and sticks.
    void ReleaseAll();
    void BeginFrame();

private:
    friend class OnScreenControl;

    using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

    template <class Enum>
    static std::size_t Index(Enum value) {
        return static_cast<std::size_t>(value);
    }

    bool PressesOrReleasesPointer(const FingerEvent& event) const;
    void Apply(const FingerEvent& event);
    void UpdatePointer(const FingerChange& change);
    void Announce(const FingerChange& change) const;

    std::deque<FingerEvent> waitingFingers;
    std::vector<WheelEvent> waitingWheels;
    KeySet waitingPresses;

    PointerState pointer;
    std::vector<Finger> fingers;
    std::vector<FingerChange> fingerChanges;
    std::vector<WheelEvent> wheels;
    KeySet keysDown;
    KeySet keysPressed;
    std::array<Vec2, 2> gamepadSticks;
    std::vector<OnScreenControl*> onScreenControls;
};

// Of two deflections, the one further from rest; the first when they are level.
inline Vec2 Stronger(Vec2 a, Vec2 b) {
    return glm::dot(b, b) > glm::dot(a, a) ? b : a;
}

}  // namespace tallowin
