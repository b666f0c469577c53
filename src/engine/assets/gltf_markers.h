// Reads what the art scripts say about a node through its custom properties.
#pragma once

#include <tiny_gltf.h>

#include "engine/assets/model.h"

namespace tallowin {

// Fills in the node's layer, marker and shadow flag. Throws FatalError on a property of the wrong shape.
void ReadExtras(const tinygltf::Value& values, ModelNode& node);

}  // namespace tallowin
