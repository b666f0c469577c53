#include "game/player/look_at_player_position.h"

#include "engine/scene/scene.h"

namespace tallowin {

void LookAtPlayerPosition::OnFirstFrame() {
    player = Scene::Get().Find<PlayerObject>();
}

void LookAtPlayerPosition::FrameTick() {
    if (player) Object().LookAt(player->CameraTransform->Position());
}

}  // namespace tallowin
