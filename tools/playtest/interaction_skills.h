// Using things by aim and tap, and pressing the action buttons, by input alone.
#pragma once

#include "game/catalogue/action_data.h"
#include "playtest/robot.h"

namespace tallowin {

class Interactable;

// Looks at a point of the object until it is outlined, and taps it there.
void AimAndTap(Robot& robot, const Interactable& target, Vec3 point);

bool IsActionOffered(ActionType type);
// Waits for the action's button, and returns once its click has been carried out.
void PressAction(Robot& robot, ActionType type);

}  // namespace tallowin
