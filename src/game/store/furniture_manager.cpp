/*
 * Brings saved furniture into the world and steers the moving of a piece. A new piece hops out of
 * its box, and a routine starts its move on landing; an old one enters the same path through
 * Furniture::StartMoving. SetFurnitureMoving then attaches the follower and shows the piece for
 * placing, and EndDragging undoes this and tells the listeners. Between those two calls the
 * manager remembers the piece, its box if it has one, and whether it is new.
 */
#include "game/store/furniture_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/catalogue/furniture_data.h"
#include "game/core/environment.h"
#include "game/gym/gym_machine.h"
#include "game/gym/gym_machine_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/save/data_saver.h"
#include "game/store/boxes/cardbox_general.h"
#include "game/store/cupboard.h"
#include "game/store/fixed_referenced_position.h"
#include "game/store/furniture_prefab.h"
#include "game/store/store.h"
#include "platform/log.h"

namespace tallowin {
namespace {

constexpr float kUnpackOffset = 0.1f;
constexpr float kUnpackJumpHeight = 0.6f;
// Shared by the jump, the growth and the wait before the move starts, so that the piece is grabbed
// when it has landed at full size.
constexpr float kUnpackHopTime = 0.4f;

SceneObject& CarryingPlayer() {
    return PlayerManager::Instance()._playerObject->Object();
}

}  // namespace

const GymMachineData* FurnitureManager::GetGymMachineDataById(int id) {
    // Without a gym manager the answer is null, just as for an unknown id.
    const GymMachineManager* gym = GymMachineManager::TryInstance();
    return gym ? gym->Find(id) : nullptr;
}

const FurnitureData* FurnitureManager::GetFurnitureDataById(int id) const {
    const auto found = std::ranges::find(AllFurnitureData, id, &FurnitureData::productId);
    return found == AllFurnitureData.end() ? nullptr : *found;
}

const FurnitureData* FurnitureManager::GetFurnitureByType(StorageType storageType) const {
    // If several entries have this type, the first in the list wins.
    const auto found = std::ranges::find(AllFurnitureData, storageType, &FurnitureData::storageType);
    return found == AllFurnitureData.end() ? nullptr : *found;
}

Cupboard& FurnitureManager::SpawnCupboard(const FurnitureData& data, Vec3 position, Quat rotation) {
    return Scene::Spawn([&]() -> Cupboard& {
        Cupboard& cupboard = BuildCupboard(Object(), data, *catalogue);
        cupboard.Object().SetPose(position, rotation);
        return cupboard;
    });
}

void FurnitureManager::SpawnFurnitureObjects() {
    SpawnLoadedShelves();
    // One update after the whole load, rather than one for each piece.
    Environment::Instance().store->UpdateNavmesh();
}

void FurnitureManager::SpawnLoadedShelves() {
    for (const ShelfDatabox& record : DataSaver::Instance().LoadShelves()) {
        const FurnitureData* data = GetFurnitureDataById(record.FurnitureTypeId);
        if (!data) {
            Log::Warning("the save holds furniture of the unknown type {}; skipped", record.FurnitureTypeId);
            continue;
        }
        Cupboard& cupboard = SpawnCupboard(*data, record.FurniturePosition, FromEuler(record.FurnitureRotation));
        // The saved index replaces the initial -1 before the store receives the piece, so it keeps
        // its identity from the save.
        cupboard.furnitureId = record.FurnitureIndex;
        // While it is still empty, and so quick to move.
        Environment::Instance().AddNewFurnitureIfNeeded(cupboard);
        Log::Info("Loaded productS: {}", record.Products.size());
        for (const ShelfDatabox::ShelfProduct& entry : record.Products) {
            cupboard.AddProducts(entry.productDataId, entry.productCount, entry.shelfIndex);
        }
    }
}

void FurnitureManager::AddVehicleSpotIfNeeded() {
    Store& store = *Environment::Instance().store;
    const auto isSpot = [](const Ref<Cupboard>& each) { return each->GetStoredType() == StorageType::Vehicles; };
    const FurnitureData* data = GetFurnitureByType(StorageType::Vehicles);
    // Saved furniture has to be loaded before this check, or a spot from the save would be missed
    // and a second one added.
    if (!data || std::ranges::any_of(store.Cupboards(), isSpot)) return;

    Cupboard& spot = SpawnCupboard(*data, initialVehicleSpotPoint->Position(), initialVehicleSpotPoint->Rotation());
    store.AddNewFurnitureIfNeeded(spot);
    spot.SaveData(/*force=*/false);
}

SceneObject& FurnitureManager::SpawnFurnitureForPlacement(const FurnitureData& furniture, Vec3 pos,
                                                          SceneObject& currentCard) {
    currentCardbox = currentCard;
    Log::Info("Spawning furniture {} from {}", furniture.GetName(), furniture.productPrefabName);

    const SceneObject& player = CarryingPlayer();
    // Just the store's turn about the vertical is used, so a new piece starts in line with the
    // shop whichever way the player faces.
    const Quat likeTheStore = AngleAxis(Environment::Instance().store->Object().Euler().y, kUp);
    Cupboard& piece = SpawnCupboard(furniture, pos + player.Forward() * kUnpackOffset, likeTheStore);
    piece.OnSpawnedForPlacement();

    // With the player at (3, 0, 5) facing along z and a difference of 1.2, the piece lands at (3,
    // 0, 6.2). The height is forced to floor level.
    Vec3 landing = player.Position() + player.Forward() * forwardDifference;
    landing.y = 0;
    Tween::Jump(piece, landing, kUnpackJumpHeight, 1, kUnpackHopTime);
    // The full size is read as the goal before the next line shrinks the piece to nothing. In the
    // other order the goal would be zero and the piece would stay invisible.
    Tween::Scale(piece, piece.Object().LocalScale(), kUnpackHopTime);
    piece.Object().SetLocalScale(Vec3{});

    // Keeps the player from picking the piece up in mid-hop; SetOnPlace unlocks it again.
    piece.BlockCanInteract();
    StartRoutine(StartMovingOnLanding(piece));
    return piece.Object();
}

Routine FurnitureManager::StartMovingOnLanding(Ref<Furniture> piece) {
    co_await Seconds(kUnpackHopTime);
    // The hands were free during the hop.
    InteractionSystem& system = InteractionSystem::Instance();
    // Whatever was picked up meanwhile is let go first, because StartMoving grabs the piece.
    if (GrabbedObject* carried = system.GetGrabbedObject()) system.LeaveGrabbed(*carried);
    piece->StartMoving(/*newF=*/true);
}

void FurnitureManager::SetFurnitureMoving(Furniture& newF, bool newItem) {
    hasNewFurniture = newItem;
    Log::Info("Start dragging furniture: {}", newF.Object().name);
    SpawnedFurniture = newF;
    // The zones have to be active during the move, since Furniture counts contact with them as
    // being in the way.
    keepClearZones->SetActive(true);

    Scene::Spawn([&newF] {
        auto& follower = newF.Object().Add<FixedReferencedPosition>();
        follower.SetReferenced(CarryingPlayer(), /*stick=*/true);
        if (newF.OverrideDragDistance) follower.SetForwardDistance(newF.DragDistance);
    });
    newF.ShowForPlacing();
}

void FurnitureManager::EndDragging(Furniture& furniture) {
    if (auto* follower = furniture.Object().Find<FixedReferencedPosition>()) follower->DestroyComponent();
    SpawnedFurniture = nullptr;
    keepClearZones->SetActive(false);
    // Out of the saved list before the piece is saved, or both would come back.
    if (const Ref<SceneObject> box = std::exchange(currentCardbox, nullptr)) box->Get<CardboxGeneral>().LeaveWorld(0);
    if (auto* machine = dynamic_cast<GymMachine*>(&furniture)) machine->InitOnPlace();
    // Raised after the box has left, because Environment answers this event by saving the boxes.
    OnNewFurniturePlaced.Raise(furniture, hasNewFurniture);
}

}  // namespace tallowin
