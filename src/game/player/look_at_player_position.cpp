#include "game/player/look_at_player_position.h"

#include <algorithm>

#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

void LookAtPlayerPosition::FrameTick() {
    // One whose labels are all hidden shows nothing to turn.
    const std::vector<SceneObject*>& labels = Object().Children();
    if (!labels.empty() && std::ranges::none_of(labels, &SceneObject::IsActiveSelf)) return;
    Object().LookAt(PlayerManager::Instance()._playerObject->CameraTransform->Position());
}

}  // namespace tallowin
