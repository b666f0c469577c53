// The quests on offer, as assets/data/quests.json lists them.
#pragma once

#include "engine/scene/scene_object.h"

namespace tallowin {

class QuestsManager;

QuestsManager& BuildQuests(SceneObject& managers);

}  // namespace tallowin
