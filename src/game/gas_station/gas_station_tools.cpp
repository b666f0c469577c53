/*
 * Runs the two hand tools once a frame. The pistol redraws its hose as a straight line from its
 * own end to a tracked point, and hides it while no point is set. The gun casts a ray from the
 * player's camera while the pointer is held, and a hit on a client car advances the running
 * washing minigame. The time of the last hit then switches the spray on the gun and the one at the
 * washing station together.
 */
#include "game/gas_station/gas_station_tools.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/gas_station/client_car.h"
#include "game/gas_station/washing.h"
#include "game/gas_station/washing_minigame.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

bool FuelingPistolTool::Accepts(const FuelType* fuelType) const {
    return std::ranges::find(acceptableFuelTypes, fuelType) != acceptableFuelTypes.end();
}

void FuelingPistolTool::FrameTick() {
    if (!lineRenderer) return;
    lineRenderer->Object().SetActive(static_cast<bool>(trackedPoint));
    if (trackedPoint && pistolEnd) lineRenderer->points = {pistolEnd->Position(), trackedPoint->Position()};
}

bool WashingGunTool::AimsAtCar() const {
    const Input& input = Input::Get();
    // The left third of the screen belongs to the walking stick.
    const PointerState& pointer = input.Pointer();
    // The edge itself is still refused: on a screen 1200 wide, x = 400 does not wash and x = 401
    // does.
    if (!pointer.held || pointer.position.x <= static_cast<float>(Screen::Width()) / 3) return false;
    const auto* players = PlayerManager::TryInstance();
    if (!players || !players->_playerObject) return false;
    const SceneObject& camera = *players->_playerObject->Camera;
    // Tools and the player are masked out, so the held gun cannot block its own ray.
    const std::optional<RaycastHit> hit =
        Physics::Get().Raycast({camera.Position(), camera.Forward()}, rayDistance, ~MaskOf(kToolLayer, kPlayerLayer));
    return hit && hit->collider->Object().FindInParents<ClientCar>();
}

void WashingGunTool::FrameTick() {
    auto* minigame = WashingMinigameManager::TryInstance();
    if (!minigame || !minigame->IsRunning()) return;
    if (AimsAtCar()) {
        lastHitTime = Time::Now();
        minigame->RegisterProgress();
    }
    auto* stations = WashingStationsManager::TryInstance();
    WashingStation* station = stations ? stations->GetWashingStation() : nullptr;
    // The minigame is asked again after RegisterProgress, so one that has just ended there turns
    // the spray off in this same frame. The starting value of -1 keeps a gun that has not hit
    // anything from spraying.
    if (minigame->IsRunning() && lastHitTime >= 0 && Time::Now() - lastHitTime < kSprayAfterHit) {
        if (particlesActive) return;
        particlesActive = true;
        if (particles) {
            particles->emissionEnabled = true;
            particles->Play();
        }
        if (station) station->EnableWashingParticlesOnWashingToolHit();
    } else if (particlesActive) {
        particlesActive = false;
        if (particles) particles->emissionEnabled = false;
        if (station) station->DisableWashingParticlesOnWashingToolHit();
    }
}

}  // namespace tallowin
