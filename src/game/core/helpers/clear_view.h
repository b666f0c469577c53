// Bringing what hangs over someone's head down into the player's view when the player stands close.
#pragma once

#include "engine/scene/math.h"

namespace tallowin {

// How far something whose top is at `top` must come down for that top to show below the given share of the main
// camera's view, from its upper edge: 0 when it shows already or there is no camera, and at most `longest`. It is
// worked out in the camera's frame, so that a view tilted down toward someone's face is allowed for.
float DropIntoView(Vec3 top, float topBand, float longest);

}  // namespace tallowin
