// Puts together the roster, the stable's building and its horses.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace tallowin {

class Catalogue;
class Environment;
class HorseStable;
class HorsesManager;

// The zone round the stable, which the tutorial sends the player to.
inline constexpr std::string_view kStableAreaId = "stable";

// Also tells the environment where the stable stands; the building itself comes with the save.
HorsesManager& BuildHorseKeeping(SceneObject& managers, Environment& environment, SceneObject& plot,
                                 const Catalogue& catalogue);
HorseStable& BuildStable(const std::string& model, SceneObject& plot);

}  // namespace tallowin
