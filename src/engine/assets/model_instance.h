// Puts a model into the scene: an object for every node, with the renderer, collider, lamp or sign it stands for.
#pragma once

#include <map>
#include <string>

#include "engine/assets/model.h"
#include "engine/scene/scene_object.h"

namespace tallowin {

// A model with clips gets an Animator on `root`. A node that names no layer is on the root's.
void BuildModelInstance(SceneObject& root, const Model& model, const std::map<std::string, Layer>& layers);

}  // namespace tallowin
