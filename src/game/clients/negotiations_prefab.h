// What haggling needs besides the clients themselves: the signs over their heads, the vehicle offer's screen, the
// lamps that call the player to the parking area, and the puff in which a sold vehicle goes.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class Environment;
class MainUIManager;

void BuildNegotiations(Environment& environment, MainUIManager& screens, SceneObject& lot, SceneObject& store);

}  // namespace tallowin
