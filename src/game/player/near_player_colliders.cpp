/*
 * Gathers the colliders beneath its object once, then compares the player's distance with a reach
 * on each frame. The colliders are touched only when the answer changes, so a frame without a
 * change costs one distance check.
 */
#include "game/player/near_player_colliders.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

void NearPlayerColliders::OnFirstFrame() {
    for (Collider* collider : Object().FindAllInChildren<Collider>()) colliders.emplace_back(collider);
}

void NearPlayerColliders::FrameTick() {
    const InteractionSystem* aim = InteractionSystem::TryInstance();
    // An interaction distance of 10 gives max(12, 10 + 6) = 16; one of 4, or no interaction
    // system, leaves 12.
    const float reach = std::max(kLeastReach, aim ? aim->InteractionDistance + kLeastReach / 2 : 0);
    const Ref<PlayerObject>& player = PlayerManager::Instance()._playerObject;
    // With no player about, nothing is taken away.
    const bool isNear = !player || glm::distance(player->Object().Position(), Object().Position()) <= reach;
    if (isNear != near) SetNear(isNear);
}

void NearPlayerColliders::SetNear(bool value) {
    near = value;
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(value);
    }
}

}  // namespace tallowin
