// What a player does in the gym corner, by input alone: taking the wrench or the spray, and pressing a machine.
#pragma once

#include <string_view>

#include "playtest/robot.h"

namespace tallowin {

class GymMachine;

// The machine that stands in the corner from the start with this model.
GymMachine& GymMachineOf(std::string_view model);
// A couple of steps before its front, looking at it.
void WalkToGymMachine(Robot& robot, const GymMachine& machine);
Vec3 GymMachineMiddle(const GymMachine& machine);
// Held until the press fires: the machine is cleaned, repaired or picked up. `midway` runs with the finger still down.
void LongPressGymMachine(
    Robot& robot, GymMachine& machine, const std::function<void()>& midway = [] {});
// A quick tap, which opens the price of one use.
void TapGymMachine(Robot& robot, GymMachine& machine);
// At the till, with the visitor at the counter holding its band out: scans its goods and its band, and takes the
// payment. Returns what was due for the goods alone, and in all.
struct GymBill {
    float goods = 0;
    float due = 0;
};
GymBill ServeGymVisitor(Robot& robot);

// From the rack on the gym's wall, or back onto it.
void TapGymToolStand(Robot& robot, std::string_view toolId);

}  // namespace tallowin
