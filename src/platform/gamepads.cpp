/*
 * Opens SDL game controllers as they are plugged in and reports their sticks with the worn centre
 * and rim cut away. Plug and Unplug keep the list of open pads. ReportChanges reads them afresh on
 * each call and compares the strongest push per stick with the one last reported, so a push that
 * comes and goes between two calls goes unseen.
 */
#include "platform/gamepads.h"

#include <algorithm>
#include <cmath>

#include "platform/muted_console.h"

namespace tallowin {
namespace {

// A worn stick neither returns to its centre nor reaches its rim.
constexpr float kDeadZone = 0.15f;
constexpr float kFullDeflection = 0.925f;

float ReadAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX;
}

// Scales the length of the push, not each axis, so its direction is kept: 0.5375 straight along x
// gives (0.5375 - 0.15) / 0.775 = 0.5.
StickEvent Read(SDL_GameController* pad, Stick stick) {
    const bool left = stick == Stick::Left;
    const float x = ReadAxis(pad, left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX);
    // SDL counts y downwards, StickEvent upwards.
    const float y = -ReadAxis(pad, left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY);
    const float length = std::hypot(x, y);
    // Returning here also keeps a length of zero out of the division below.
    if (length <= kDeadZone) return {stick};
    const float strength = std::min((length - kDeadZone) / (kFullDeflection - kDeadZone), 1.0f);
    return {stick, x / length * strength, y / length * strength};
}

}  // namespace

Gamepads::Gamepads() {
    const MutedConsole muted;
    // The game decides what focus means: SDL would ignore the pads in a window that was never told it has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
    for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
    if (available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Plug(int deviceIndex) {
    // Opening a pad twice would list it twice, and Unplug closes it only once.
    if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads.push_back(pad);
}

void Gamepads::Unplug(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // An id that is not open gives null, which the list never holds, so nothing is closed.
    if (std::erase(pads, pad) > 0) SDL_GameControllerClose(pad);
}

void Gamepads::ReportChanges(std::vector<HostEvent>& events) {
    for (StickEvent& last : reported) {
        const StickEvent now = ReadStrongest(last.stick);
        // An exact comparison will do, since a stick at rest reads as exactly zero whatever its
        // jitter.
        if (now.x == last.x && now.y == last.y) continue;
        last = now;
        events.emplace_back(now);
    }
}

void Gamepads::ForgetReports() {
    for (StickEvent& last : reported) last = {last.stick};
}

StickEvent Gamepads::ReadStrongest(Stick stick) const {
    StickEvent strongest{stick};
    for (SDL_GameController* pad : pads) {
        const StickEvent each = Read(pad, stick);
        if (std::hypot(each.x, each.y) > std::hypot(strongest.x, strongest.y)) strongest = each;
    }
    return strongest;
}

}  // namespace tallowin
