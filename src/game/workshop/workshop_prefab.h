// The workshop across the yard: its door, its lifts, its mechanic and its parts hatch, and the jobs that are done
// there.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class ClientManager;

// Shut. Tells `clients` where job clients wait.
void BuildWorkshop(SceneObject& managers, ClientManager& clients);

}  // namespace tallowin
