// Taking a tool out and putting it away, and keeping the stands in step with that.
#include "game/gas_station/gas_station_tools.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/player/tools/player_tool_pickup.h"
#include "platform/log.h"

namespace tallowin {

// Changes which tool is out and repaints the stands to match. ShowTool sets currentTool before it
// calls ActiveToolChanged, because that reads the tool back through CurrentTool; with an empty
// hand each stand gets its active look. ShowFuelPistol and HideCurrentTool don't make that call,
// so the stands keep the look they had.
void PlayerObject::ShowTool(PlayerTool* tool) {
    for (const Ref<PlayerTool>& each : tools) each->SetActive(false);
    currentTool = tool;
    if (tool) tool->SetActive(true);
    PlayerManager::Instance().ActiveToolChanged();
}

void PlayerObject::ShowFuelPistol(Ref<SceneObject> linePoint, const FuelType* fuelType) {
    for (const Ref<PlayerTool>& tool : tools) {
        auto* pistol = dynamic_cast<FuelingPistolTool*>(tool.Get());
        // The cast gives null for other kinds of tool, so only a pistol is asked about the fuel.
        // If none accepts it, the hand stays as it was.
        if (!pistol || !pistol->Accepts(fuelType)) continue;
        currentTool = tool;
        pistol->SetActive(true);
        pistol->SetSecondPoint(linePoint);
        return;
    }
}

void PlayerObject::HideCurrentTool() {
    if (!currentTool) return;
    // Use ends before the pose is restored, and the reference is dropped last because each step
    // goes through it.
    currentTool->StopUseAnimation();
    currentTool->SetActive(false);
    currentTool->ResetPosition();
    currentTool = nullptr;
}

void PlayerObject::StartToolUse() {
    if (currentTool) currentTool->StartUseAnimation();
}

void PlayerObject::StopToolUse() {
    if (currentTool) currentTool->StopUseAnimation();
}

void PlayerManager::ActiveToolChanged() {
    const PlayerTool* held = _playerObject->CurrentTool();
    if (held) Log::Info("ActiveToolChanged CurrentTool.Id {}", held->Id);
    for (const Ref<PlayerToolPickup>& stand : playerToolPickups) {
        if (!stand) continue;
        if (held && stand->connectedToolId == held->Id) {
            stand->SetInactiveToolPickup();
        } else {
            stand->SetActiveToolPickup();
        }
    }
}

}  // namespace tallowin
