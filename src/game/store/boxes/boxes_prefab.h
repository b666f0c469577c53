// Builds delivery boxes, what prints their labels, and the zones that send strays back to the delivery bay.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class CardboxGeneral;
struct BoxTemplate;

// Shut, and empty until it is given its goods.
CardboxGeneral& BuildCardbox(const BoxTemplate& boxTemplate);

// `backWall` is the store's movable one: the room behind it is not the player's yet.
void BuildBoxKeeping(SceneObject& managers, SceneObject& backWall);

}  // namespace tallowin
