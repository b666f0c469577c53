// A client car's fuel flap. One tap opens it; with the pump's pistol in hand the next puts the pistol in and starts
// the fueling minigame.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "game/interaction/interactable.h"

namespace tallowin {

class ClientCar;
class FuelType;
class LineRenderer;
class MeshRenderer;

class FuelFiller : public Interactable {
public:
    struct RendererToMaterialPair {
        Ref<tallowin::MeshRenderer> MeshRenderer;
        int MaterialIndex = 0;
    };
    struct Pistol {
        std::vector<const FuelType*> AcceptableFuelTypes;
        Ref<SceneObject> PistolGameObject;
        // The hose's end on the pistol.
        Ref<SceneObject> End;
        Ref<LineRenderer> Line;
    };

    static constexpr float kOpenAngle = -130;
    static constexpr float kFlapTurnTime = 0.3f;

    std::vector<RendererToMaterialPair> pairs;
    Ref<SceneObject> flap;
    Ref<SceneObject> arrow;
    // The close-up of the minigame.
    Ref<SceneObject> camera;
    std::vector<Pistol> pistols;

    bool IsOpen() const { return isOpen; }

    // At a pump, with the hose's far end on it.
    void Initialize(ClientCar& car, const MaterialPtr& paint, Ref<SceneObject> hoseEnd);
    // At a washing station.
    void Initialize(ClientCar& car, const MaterialPtr& paint);
    void SetIsOpen(bool value, bool instant);
    void SetBodyMaterial(const MaterialPtr& paint);
    void SetFuelType(const FuelType* type) { fuelType = type; }
    void SetPistolActive(bool flag);
    void SetAllPistolsInactive();
    void SetArrowActive(bool flag);
    void SetCanInteract(bool flag) { CanInteract = flag; }

    void OnPickupFuelingPistol();
    void OnPickdownFuelingPistol();
    void OnFuelingFinish();

    void OnInteractionAction(InteractionSystem& system) override;

private:
    Pistol* PistolForFuel();

    Ref<ClientCar> clientCar;
    Ref<SceneObject> lineEndPoint;
    const FuelType* fuelType = nullptr;
    bool isOpen = false;
};

}  // namespace tallowin
