// What the outside world tells the game. A window makes these from real devices; the playtest robot makes the very
// same ones, so the game cannot tell them apart.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace tallowin {

// The mouse is one more finger, down while its left button is.
using FingerId = std::int64_t;
inline constexpr FingerId kMouseFinger = -1;

// A cancelled finger was taken away rather than lifted: it ends a drag, but is no tap.
enum class FingerPhase { Down, Move, Up, Cancel };

// In pixels from the bottom left corner of the screen, y upwards.
struct FingerEvent {
    FingerId finger = kMouseFinger;
    FingerPhase phase = FingerPhase::Down;
    float x = 0;
    float y = 0;
};

// Notches of the mouse wheel (positive is away from the user), with the mouse at x, y.
struct WheelEvent {
    float notches = 0;
    float x = 0;
    float y = 0;
};

// Keys by their place on the keyboard, whatever its layout.
enum class Key { W, A, S, D, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Count };

struct KeyEvent {
    Key key = Key::W;
    bool down = false;
};

enum class Stick { Left, Right };

// A gamepad stick's new deflection: -1 to 1 on each axis, y upwards.
struct StickEvent {
    Stick stick = Stick::Left;
    float x = 0;
    float y = 0;
};

struct ResizeEvent {
    int width = 0;
    int height = 0;
};

struct FocusEvent {
    bool focused = false;
};

// The window was closed, or the process was asked to end.
struct QuitEvent {};

using HostEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, StickEvent, ResizeEvent, FocusEvent, QuitEvent>;

class EventSource {
public:
    virtual ~EventSource() = default;

    // Everything that happened since the last call, oldest first.
    virtual std::vector<HostEvent> Poll() = 0;
};

// An event source fed by hand.
class QueuedEvents final : public EventSource {
public:
    void Push(HostEvent event) { queue.push_back(event); }

    std::vector<HostEvent> Poll() override {
        std::vector<HostEvent> taken;
        taken.swap(queue);
        return taken;
    }

private:
    std::vector<HostEvent> queue;
};

}  // namespace tallowin
