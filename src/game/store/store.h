// The shop room as a whole: its cupboards and checkouts, whether it is open, and how far its back wall has moved out.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "game/core/interfaces.h"

namespace tallowin {

class Checkout;
class Cupboard;
class Furniture;
class GymBandTable;
class GymMachine;
class NavMeshSurface;
class ProductData;
class SectionData;
class ShelvesList;
class StableUpgradeData;
class StoreClient;

class Store : public Component, public ISavable {
public:
    static inline Event<> OnStoreOpenChanged;
    Event<> OnNewSectionBought;

    Ref<SceneObject> CupboardsParent;
    Ref<SceneObject> CheckoutsParent;
    Ref<SceneObject> GymMachinesParent;
    Ref<GymBandTable> gymBandTable;
    Ref<NavMeshSurface> navMeshSurface;
    Ref<SceneObject> DoorPoint;
    std::vector<const SectionData*> AllSections;
    std::vector<const StableUpgradeData*> AllStableUpgrades;

    Ref<SceneObject> MovableWall;
    // Where the wall stands with no section bought, and with one.
    Ref<SceneObject> BaseWallPos;
    Ref<SceneObject> NextMovePos;
    float moveDownNewSectionWallDistance = 3;

    bool IsOpen() const { return opened; }
    void SetOpen(bool flag);
    void Close();

    void UpdateSize(bool immediate, bool rebuildNavigation);
    void UpdateNavmesh();

    const std::vector<Ref<Checkout>>& GetCheckouts() const { return checkouts; }
    // The one with the shortest queue; null when even that is full.
    Checkout* GetBestCheckout() const;
    void RemoveFromCheckout(StoreClient& client);

    const std::vector<Ref<Cupboard>>& Cupboards() const { return cupboards; }
    // The shelf groups that hold products: of all but the vehicle spots, and of those alone.
    std::vector<Ref<ShelvesList>> GetFullCupboardParts() const { return GetStockedParts(/*vehicles=*/false); }
    std::vector<Ref<ShelvesList>> GetCupboardWithVehicle() const { return GetStockedParts(/*vehicles=*/true); }
    // Whether the first list would have any, without making it: shoppers ask on every frame that they could come.
    bool HasFullCupboardParts() const;
    // The kinds that shoppers would buy, each once.
    std::vector<const ProductData*> GetAvailableProducts() const;

    const std::vector<Ref<GymMachine>>& GetGymMachines() const { return gymMachines; }
    std::vector<Ref<GymMachine>> GetAvailableGymMachines() const;

    void AddNewFurnitureIfNeeded(Furniture& furniture);
    // Puts a box's worth on the second shelf of the first cupboard.
    void SpawnTestProducts(const ProductData& kind);

    void SaveData(bool force) override;

    void OnCreated() override;

private:
    void OnDataLoaded();
    Routine SetSignsLater();
    Routine SinkOldWall(Ref<SceneObject> oldWall);
    std::vector<Ref<ShelvesList>> GetStockedParts(bool vehicles) const;

    std::vector<Ref<Cupboard>> cupboards;
    std::vector<Ref<Checkout>> checkouts;
    std::vector<Ref<GymMachine>> gymMachines;
    bool opened = false;
};

}  // namespace tallowin
