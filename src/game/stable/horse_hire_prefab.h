// Gives the client manager what it needs to bring riders: their spawner, their pace and their place by the stable.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class ClientManager;

void BuildHorseHire(ClientManager& clients, SceneObject& lot);

}  // namespace tallowin
