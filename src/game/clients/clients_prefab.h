// The client manager with its spawners, and the neighbour who stands by the porch.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class ClientManager;
class TalkableClient;

// People will step round `player`.
ClientManager& BuildClients(SceneObject& lot, SceneObject& player);
TalkableClient& BuildNeighbour(const SceneObject& door, ClientManager& manager);

}  // namespace tallowin
