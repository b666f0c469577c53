// What floats over a client's head. Each is built at the top of the scene, with its origin at the client's feet.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallowin {

// The model pops up, bobs, and keeps facing the player.
SceneObject& BuildOverheadSign(const std::string& model);
// With a ClientCloud.
SceneObject& BuildClientCloud();

}  // namespace tallowin
