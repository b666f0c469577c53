// The gamepads that are plugged in, now or later, read together as one pair of sticks.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/host_event.h"

namespace tallowin {

class Gamepads {
public:
    Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    void Plug(int deviceIndex);
    void Unplug(SDL_JoystickID id);

    // Adds an event for each stick that has moved since it was last reported.
    void ReportChanges(std::vector<HostEvent>& events);
    // The game has let go of the sticks, so one that is still pushed must be reported again.
    void ForgetReports();

private:
    StickEvent ReadStrongest(Stick stick) const;

    bool available;
    std::vector<SDL_GameController*> pads;
    std::array<StickEvent, 2> reported{{{Stick::Left}, {Stick::Right}}};
};

}  // namespace tallowin
