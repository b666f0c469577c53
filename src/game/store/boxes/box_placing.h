// Where a box may lie, and how one that appears is kept out of the others: boxes that start inside each other burst
// apart.
#pragma once

#include <functional>

#include "engine/scene/math.h"

namespace tallowin {

class CardboxGeneral;

// Over ground, and neither inside anything fixed nor in a prohibited place. Other boxes do not count.
bool LiesWithinReach(const CardboxGeneral& box);

// Tries a few of the points that `draw` gives for one with free ground below. Failing that, the box goes on top of
// whatever is at the last.
void MoveToFreePoint(CardboxGeneral& box, const std::function<Vec3()>& draw);
void MoveToSafeArea(CardboxGeneral& box);

}  // namespace tallowin
