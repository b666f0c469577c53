#include "game/player/near_player_colliders.h"

#include "engine/physics/collider.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

void NearPlayerColliders::OnFirstFrame() {
    for (Collider* collider : Object().FindAllInChildren<Collider>()) colliders.emplace_back(collider);
}

void NearPlayerColliders::FrameTick() {
    const Ref<PlayerObject>& player = PlayerManager::Instance()._playerObject;
    // With no player about, nothing is taken away.
    const bool isNear = !player || glm::distance(player->Object().Position(), Object().Position()) <= kReach;
    if (isNear != near) SetNear(isNear);
}

void NearPlayerColliders::SetNear(bool value) {
    near = value;
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(value);
    }
}

}  // namespace tallowin
