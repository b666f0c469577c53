// The workshop across the yard: its door, its lifts, its mechanic and its parts hatch, and the jobs that are done
// there.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class ClientManager;
class Environment;
class MainUIManager;

// Shut, with its jobs, its clients' places and their countdown, and the job screens.
void BuildWorkshop(SceneObject& managers, ClientManager& clients, Environment& environment, MainUIManager& screens);

}  // namespace tallowin
