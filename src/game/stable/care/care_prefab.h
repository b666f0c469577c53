// Puts horse care together: the minigames, the tools in the hand and on their stands, and what a horse needs for them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tallowin {

class MainUIManager;
class PlayerObject;
class PlayerToolPickup;

void BuildHorseCare(SceneObject& managers, PlayerObject& player, MainUIManager& screens);
// A stand's model has the children NAME_collider, which the aim meets, and NAME_tool, which shows the tool.
PlayerToolPickup& BuildToolStand(SceneObject& stand, const std::string& toolId);
// `stable` and `horse` are their models.
std::vector<Ref<PlayerToolPickup>> BuildToolStands(SceneObject& stable);
void AddCoatAndHooves(SceneObject& horse);

}  // namespace tallowin
