// People: a bare walker, a passer-by, a client, and the close-up in which one of them is talked to.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class DataNode;
class StoreClient;

// A list of model names. Loads them too, or the first person of each look would stall a frame.
std::vector<std::string> ReadLooks(const DataNode& list);

// A WalkingClient at the top of the scene, whose first child is the model. Nobody is solid: people step round the
// player and each other, and can neither trap the player, push a box nor catch a tap.
SceneObject& BuildWalker(const std::string& model, float speed);
// A walker with a ClientModel.
SceneObject& BuildCitizen(const std::string& model, float speed);
StoreClient& BuildClient(const std::string& model, float speed);
// In front of the face, and switched off.
SceneObject& BuildTalkCamera(SceneObject& person);

}  // namespace tallowin
