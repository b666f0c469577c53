/*
 * Turns its object on each frame towards the position of the player's camera transform.
 */
#include "game/player/look_at_player_position.h"

#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

void LookAtPlayerPosition::FrameTick() {
    Object().LookAt(PlayerManager::Instance()._playerObject->CameraTransform->Position());
}

}  // namespace tallowin
