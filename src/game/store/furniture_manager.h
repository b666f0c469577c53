// Puts the saved furniture into the world, and runs the moving of one piece, new or old, until it is set down.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "game/catalogue/storage_type.h"
#include "game/core/singleton.h"

namespace tallowin {

class GymMachineData;

class Catalogue;
class Cupboard;
class Furniture;
class FurnitureData;

class FurnitureManager : public Singleton<FurnitureManager> {
public:
    Ref<Catalogue> catalogue;
    std::vector<const FurnitureData*> AllFurnitureData;
    // How far in front of the player a new piece lands.
    float forwardDifference = 1.2f;
    LayerMask WallLayer = 0;
    LayerMask StickToGroundLayerMask = 0;
    Ref<SceneObject> initialVehicleSpotPoint;
    // The parent of the keep-clear zones, which are there only while a piece is being moved.
    Ref<SceneObject> keepClearZones;
    // The piece that was set down, and whether it came out of a box.
    Event<Furniture&, bool> OnNewFurniturePlaced;

    // Both give null when the catalogue has none.
    const FurnitureData* GetFurnitureDataById(int id) const;
    // Null for an id that no gym licence lists.
    static const GymMachineData* GetGymMachineDataById(int id);
    const FurnitureData* GetFurnitureByType(StorageType storageType) const;

    void SpawnFurnitureObjects();
    void SpawnLoadedShelves();
    void SpawnInitialFurniture() { SpawnLoadedShelves(); }
    // Both are empty by design: no save holds gym machines.
    void SpawnInitialGymMachines() {}
    void SpawnLoadedGymMachines() {}
    void AddVehicleSpotIfNeeded();

    // The piece hops from `pos` to the floor and is then carried. `currentCard`, its box, goes when it is set down.
    SceneObject& SpawnFurnitureForPlacement(const FurnitureData& furniture, Vec3 pos, SceneObject& currentCard);
    void SetFurnitureMoving(Furniture& newF, bool newItem);
    void EndDragging(Furniture& furniture);
    // The piece being moved, or null.
    Furniture* GetSpawnedFurniture() const { return SpawnedFurniture.Get(); }

private:
    Cupboard& SpawnCupboard(const FurnitureData& data, Vec3 position, Quat rotation);
    Routine StartMovingOnLanding(Ref<Furniture> piece);

    Ref<SceneObject> currentCardbox;
    Ref<Furniture> SpawnedFurniture;
    bool hasNewFurniture = false;
};

}  // namespace tallowin
