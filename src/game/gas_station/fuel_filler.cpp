/*
 * Drives a car's fuel flap from setup to the start of the fueling minigame. Initialize resets it
 * to closed and not interactable; picking up the pistol makes it interactable, the first tap opens
 * the flap, and the next shows the pistol, switches to the close-up camera and starts the
 * minigame. OnFuelingFinish undoes the flap's side of this. The fuel type must be set before the
 * pistol is shown, because it picks which pistol and hose line appear.
 */
#include "game/gas_station/fuel_filler.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/gas_station/client_car.h"
#include "game/gas_station/fueling_minigame.h"
#include "game/hud/actions_screen.h"
#include "game/hud/main_ui_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace tallowin {

void FuelFiller::Initialize(ClientCar& car, const MaterialPtr& paint, Ref<SceneObject> hoseEnd) {
    Initialize(car, paint);
    lineEndPoint = hoseEnd;
}

// Leaves lineEndPoint as it was, so without a hose end the pistol can still appear but its line
// gets no new points.
void FuelFiller::Initialize(ClientCar& car, const MaterialPtr& paint) {
    clientCar = car;
    CanInteract = false;
    SetIsOpen(false, /*instant=*/true);
    SetArrowActive(false);
    SetAllPistolsInactive();
    if (camera) camera->SetActive(false);
    SetBodyMaterial(paint);
}

// isOpen changes at once, even with no flap object or while the flap is still turning, so a second
// tap during the 0.3 second turn already counts as a tap on an open flap.
void FuelFiller::SetIsOpen(bool value, bool instant) {
    isOpen = value;
    if (!flap) return;
    const Vec3 angles{0, 0, value ? kOpenAngle : 0};
    // A turn still running would go on writing its own angle over the new one.
    Tween::KillAll(flap);
    if (instant) {
        flap->SetLocalEuler(angles);
    } else {
        Tween::LocalRotate(flap, angles, kFlapTurnTime);
    }
}

// The renderer's list is copied, changed in one slot and set back whole. An index outside the list
// is skipped, so a wrong pair leaves that renderer as it was.
void FuelFiller::SetBodyMaterial(const MaterialPtr& paint) {
    for (const RendererToMaterialPair& pair : pairs) {
        if (!pair.MeshRenderer) continue;
        std::vector<MaterialPtr> materials = pair.MeshRenderer->Materials();
        if (pair.MaterialIndex < 0 || pair.MaterialIndex >= std::ssize(materials)) continue;
        materials[pair.MaterialIndex] = paint;
        pair.MeshRenderer->SetMaterials(std::move(materials));
    }
}

// The first pistol that accepts the fuel wins. The pointer leads into the pistols vector and must
// not be kept across a change to it.
FuelFiller::Pistol* FuelFiller::PistolForFuel() {
    const auto found = std::ranges::find_if(pistols, [this](const Pistol& pistol) {
        return std::ranges::find(pistol.AcceptableFuelTypes, fuelType) != pistol.AcceptableFuelTypes.end();
    });
    return found == pistols.end() ? nullptr : &*found;
}

void FuelFiller::SetPistolActive(bool flag) {
    Pistol* pistol = PistolForFuel();
    if (!pistol) return;
    if (pistol->PistolGameObject) pistol->PistolGameObject->SetActive(flag);
    if (!pistol->Line) return;
    pistol->Line->Object().SetActive(flag);
    // Both ends are read once, at this moment; the line does not follow them if they move later.
    if (flag && pistol->End && lineEndPoint) pistol->Line->points = {pistol->End->Position(), lineEndPoint->Position()};
}

// Goes through every pistol instead of asking for the fuel's own, as the fuel may be unset or
// different by now.
void FuelFiller::SetAllPistolsInactive() {
    for (const Pistol& pistol : pistols) {
        if (pistol.PistolGameObject) pistol.PistolGameObject->SetActive(false);
        if (pistol.Line) pistol.Line->Object().SetActive(false);
    }
}

void FuelFiller::SetArrowActive(bool flag) {
    if (arrow) arrow->SetActive(flag);
}

void FuelFiller::OnPickupFuelingPistol() {
    CanInteract = true;
    SetIsOpen(false, /*instant=*/true);
    SetArrowActive(true);
}

void FuelFiller::OnPickdownFuelingPistol() {
    CanInteract = false;
    SetIsOpen(false, /*instant=*/false);
    SetArrowActive(false);
}

void FuelFiller::OnFuelingFinish() {
    CanInteract = false;
    SetPistolActive(false);
    SetArrowActive(false);
    SetIsOpen(false, /*instant=*/false);
    if (camera) camera->SetActive(false);
}

void FuelFiller::OnInteractionAction(InteractionSystem& /*system*/) {
    if (!isOpen) {
        SetIsOpen(true, /*instant=*/false);
        return;
    }
    ClientCar* car = clientCar.Get();
    if (!car) return;
    CanInteract = false;
    car->OnPutInFuelingPistolToFuelFiller();
    SetPistolActive(true);
    SetArrowActive(false);
    PlayerObject& player = *PlayerManager::Instance()._playerObject;
    player.HideCurrentTool();
    player.SetCameraActive(false);
    if (auto& screens = GameManager::Instance().mainUIManager; screens && screens->ActionsScreen) {
        screens->ActionsScreen->Object().SetActive(false);
    }
    if (camera) camera->SetActive(true);
    // The callback holds a Ref, not the bare pointer, so a car that goes away during the minigame
    // is skipped instead of being called.
    FuelingMinigameManager::Instance().StartNew(*car, car->WantedFuelType,
                                                [car = Ref<ClientCar>(car)](const FuelingFinishContext& done) {
                                                    if (car) car->OnPlayerHelpFuelingComplete(done);
                                                });
}

}  // namespace tallowin
