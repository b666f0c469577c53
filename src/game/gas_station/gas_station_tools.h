// The two hand tools of the forecourt: the pump's fuel pistol, whose hose runs back to the pump, and the washing
// station's gun, which washes a car while the finger is held on the screen with the gun aimed at it.
#pragma once

#include <vector>

#include "game/player/tools/player_tool.h"

namespace tallowin {

class FuelType;
class LineRenderer;
class ParticleSystem;

class FuelingPistolTool : public PlayerTool {
public:
    std::vector<const FuelType*> acceptableFuelTypes;
    // The hose's end on the pistol.
    Ref<SceneObject> pistolEnd;
    Ref<LineRenderer> lineRenderer;

    const std::vector<const FuelType*>& AcceptableFuelTypes() const { return acceptableFuelTypes; }
    bool Accepts(const FuelType* fuelType) const;
    // The pump's end of the hose; none hides the hose.
    void SetSecondPoint(Ref<SceneObject> point) { trackedPoint = point; }

    void FrameTick() override;

private:
    Ref<SceneObject> trackedPoint;
};

class WashingGunTool : public PlayerTool {
public:
    float rayDistance = 2;
    Ref<ParticleSystem> particles;

    void OnDisabled() override { particlesActive = false; }
    void FrameTick() override;

private:
    // The spray stays on this long after the gun last met the car.
    static constexpr float kSprayAfterHit = 0.2f;

    bool AimsAtCar() const;

    double lastHitTime = -1;
    bool particlesActive = false;
};

}  // namespace tallowin
