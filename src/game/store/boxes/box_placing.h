// Where a box may lie, and how one that appears is kept out of the others: boxes that start inside each other burst
// apart.
#pragma once

#include <functional>

#include "engine/scene/math.h"

namespace tallowin {

class CardboxGeneral;

// Over ground, and neither inside anything fixed nor in a prohibited place. Other boxes do not count.
bool LiesWithinReach(const CardboxGeneral& box);

// Tries the box at a few of the points that `draw` gives, and failing that above the last one.
void MoveToFreePoint(CardboxGeneral& box, const std::function<Vec3()>& draw);
void MoveToSafeArea(CardboxGeneral& box);

}  // namespace tallowin
