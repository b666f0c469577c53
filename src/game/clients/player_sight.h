// Whether the player would notice someone appearing or vanishing.
#pragma once

#include "engine/scene/math.h"

namespace tallowin {

// For a person standing at `feet`. Walls are not counted on, since most of them have windows.
bool IsInPlayersSight(Vec3 feet);

}  // namespace tallowin
