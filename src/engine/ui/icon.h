// The kit's vector icons.
#pragma once

#include "engine/scene/math.h"

namespace tallowin {

enum class Icon { Tick, Cross, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Lock, Gear, Plus, Minus };

// How far a point lies outside the icon's edge; negative inside. The icon fills the square from -1 to 1, y up.
float DistanceToIcon(Icon icon, Vec2 point);

}  // namespace tallowin
