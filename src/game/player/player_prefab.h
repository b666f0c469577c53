// Puts the player together: the body, the head with its cameras, and the guide arrow.
#pragma once

#include "game/player/player_object.h"

namespace tallowin {

PlayerObject& BuildPlayer(SceneObject& spawnPoint);

}  // namespace tallowin
