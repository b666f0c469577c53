// The load that the budgets are written for, put straight into the scene for the bench: every section, 40 cupboards
// with 3,000 goods of 40 kinds and their price labels, 60 boxes, 12 people walking about and 5 vehicles in the
// workshop.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

// Gives the cupboards.
std::vector<Ref<SceneObject>> BuildStandInShop();

}  // namespace tallowin
