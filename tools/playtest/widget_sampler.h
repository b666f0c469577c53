// Two pages that show the widget kit and the scripts of the game's languages, for the gallery. Each is a canvas of its
// own over everything else; destroy it to take it away. Build them inside Scene::Spawn.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

SceneObject& BuildWidgetSampler();
// Expects the currency sprites to be registered.
SceneObject& BuildTextSampler();

}  // namespace tallowin
