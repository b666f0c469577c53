/*
 * Turns a tap on a stand into a call of the player's ShowTool, with the tool found by the id that
 * it shares with the stand. What the hand holds is asked afresh each time, so a stand keeps no
 * state that could go stale.
 */
#include "game/player/tools/player_tool_pickup.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

bool PlayerToolPickup::IsToolInHand() const {
    const PlayerTool* held = PlayerManager::Instance()._playerObject->CurrentTool();
    return held && held->Id == connectedToolId;
}

const ActionData* PlayerToolPickup::GetDefaultAction(InteractionSystem& system) {
    return &system.GetAction(IsToolInHand() ? ActionType::PUT_OFF : defaultAction);
}

void PlayerToolPickup::OnInteractionAction(InteractionSystem& system) {
    if (system.GetGrabbedObject()) return;
    PlayerObject& player = *PlayerManager::Instance()._playerObject;
    if (IsToolInHand()) return player.ShowTool(nullptr);

    const auto tool = std::ranges::find(player.tools, connectedToolId, &PlayerTool::Id);
    // An id that no tool carries gives null, which empties the hand.
    player.ShowTool(tool == player.tools.end() ? nullptr : tool->Get());
}

void PlayerToolPickup::ShowOutlineImpl(bool flag) {
    if (!outlineFast) outlineFast = Object().Find<Outline>();
    if (outlineFast) outlineFast->SetEnabled(flag);
}

void PlayerToolPickup::Paint(const std::vector<MaterialPtr>& materials) {
    // Materials pair with renderers by index. A list shorter than the renderers makes at() throw;
    // extra materials are ignored.
    for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetMaterials({materials.at(i)});
}

}  // namespace tallowin
