// Puts the gym corner together: its catalogue, the machines that stand there from the start, the band table and the
// wrench and spray with their rack.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class Environment;
class PlayerObject;
class Store;

void BuildGym(SceneObject& managers, SceneObject& building, Store& store, Environment& environment,
              PlayerObject& player);

}  // namespace tallowin
