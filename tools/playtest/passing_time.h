// Lets the day go by as an impatient player would, with the number keys.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

// Both leave time at its normal pace.
void HurryToHour(Robot& robot, float hour);
void HurryToNight(Robot& robot);

// Presses the end-day button once it shows, and waits for the morning.
void EndTheDay(Robot& robot);

}  // namespace tallowin
