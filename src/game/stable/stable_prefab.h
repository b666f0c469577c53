// Puts together the roster, the stable's building and its horses.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallowin {

class Catalogue;
class Environment;
class HorseStable;
class HorsesManager;

// Also tells the environment where the stable stands; the building itself comes with the save.
HorsesManager& BuildHorseKeeping(SceneObject& managers, Environment& environment, SceneObject& plot,
                                 const Catalogue& catalogue);
HorseStable& BuildStable(const std::string& model, SceneObject& plot);

}  // namespace tallowin
