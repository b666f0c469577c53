// Lets the day go by as an impatient player would, with the number keys.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

bool IsNight();

// All three leave time at its normal pace.
void HurryUntil(Robot& robot, std::string_view awaited, const std::function<bool()>& condition);
void HurryToHour(Robot& robot, float hour);
void HurryToNight(Robot& robot);

// Presses the end-day button once it shows, and waits for the morning.
void EndTheDay(Robot& robot);

}  // namespace tallowin
