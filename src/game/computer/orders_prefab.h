// Builds the order queue with the delays of data/deliveries.json.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

void BuildOrdersManager(SceneObject& managers);

}  // namespace tallowin
